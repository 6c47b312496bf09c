// The one state across calculations: what each calculation overwrites and what it leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/errors.h"
#include "tests/core/fresh_state.h"

namespace idcalc {
namespace {

using StateLifetime = FreshState;

TEST_F(StateLifetime, FieldsAModeDoesNotWriteKeepTheEarlierCalculation) {
  Run(4, "25", "12.5821", "99000");
  EXPECT_EQ(Text(airState.humidity), "62.2268");  // types 3 and 4 are not inverse off factor 1
  EXPECT_EQ(Text(airState.satPressure), "3222.1242");
  const Fixed4 airTempRed = airState.airTempRed;

  Run(3, "25", "60", "99000");  // type 3 never writes airTempRed
  EXPECT_EQ(airState.airTempRed, airTempRed);
  EXPECT_EQ(Text(airState.satPressure), "3341.7136");
}

TEST_F(StateLifetime, EnteredHumidityIsShownAsStoredNeverRecomputed) {
  Run(3, "20", "50", "103000");
  EXPECT_EQ(airState.humidity.raw, 500000);
  EXPECT_NE(airState.humidityRed.raw, 500000);
}

TEST_F(StateLifetime, AFailedCalculationKeepsWhatWasStoredBefore) {
  Run(1, "7.3", "40", "101325");
  const AirState before = airState;
  // 50 °C lies past the saturation-pressure table, after the temperature was reduced.
  EXPECT_THROW(Run(3, "50", "50", "101325"), CalcError);
  EXPECT_EQ(airState.dewPoint, before.dewPoint);
  EXPECT_EQ(airState.wetBulb, before.wetBulb);
  EXPECT_EQ(airState.reportText.view(), before.reportText.view());
  EXPECT_EQ(airState.airTemp.raw, 500000);  // reduced at factor 1, i.e. unchanged
}

TEST_F(StateLifetime, UnknownInputTypeStoresNothingAndReportsTheState) {
  Run(2, "20", "40", "101325");
  const Fixed4 moisture = airState.moisture;
  const CalcResult r = Run(7, "1", "2", "99000");
  EXPECT_EQ(airState.barInput.raw, 990000000);  // the conversions still run
  EXPECT_EQ(airState.moisture, moisture);
  EXPECT_EQ(airState.pressure.raw, 1013250000);
  EXPECT_NE(r.report.view().find("d= 7.847\r"), std::string_view::npos);
  EXPECT_THROW(Run(0, "1", "x", "1"), CalcError);
}

TEST_F(StateLifetime, ReportHasFourCarriageReturnsAndNoLineFeed) {
  const CalcResult r = Run(1, "7.3", "40", "101325");
  EXPECT_EQ(std::count(r.report.view().begin(), r.report.view().end(), '\r'), 4);
  EXPECT_EQ(r.report.view().find('\n'), std::string_view::npos);
  EXPECT_EQ(r.report.view().back(), '\r');
}

TEST_F(StateLifetime, NegativeResultsTurnTheLinesMaroon) {
  CalcResult r = Run(5, "5", "0", "101325");
  EXPECT_EQ(r.wetBulb.colour, LineColour::Navy);
  EXPECT_EQ(r.wetBulb.text.view(), "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  0");
  EXPECT_EQ(r.dewPoint.colour, LineColour::Maroon);
  EXPECT_EQ(r.dewPoint.text.view(), "ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!");

  r = Run(5, "5", "-0.0001", "101325");
  EXPECT_EQ(r.wetBulb.colour, LineColour::Maroon);
  EXPECT_EQ(r.wetBulb.text.view(), "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!");
  EXPECT_EQ(ToRgb(r.wetBulb.colour).red, 128);
}

}  // namespace
}  // namespace idcalc
