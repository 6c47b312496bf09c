// Each fault: its message, where the calculation stopped, and what the state kept.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/core/fresh_state.h"

namespace idcalc {
namespace {

class Faults : public FreshState {
 protected:
  // Runs a calculation that must fail; returns its error.
  static CalcError Failing(int type, std::string_view first, std::string_view second,
                           std::string_view pressure) {
    try {
      Run(type, first, second, pressure);
    } catch (const CalcError& e) {
      return e;
    }
    ADD_FAILURE() << "no error";
    return CalcError(FaultKind::Invalid, "");
  }
};

// F = 0 is dry air, the limit of d = 623 / (100 · 101325 / (F·ps) - 1): d = 0, as type 4 gives it
// from d = 0, and no dew point (the formula would divide by zero to reach it).
TEST_F(Faults, ZeroHumidityIsDryAir) {
  const CalcResult dry = Run(3, "20", "0", "99000");
  EXPECT_EQ(Text(airState.airTemp), "20");
  EXPECT_EQ(airState.humidityRed.raw, 0);
  EXPECT_EQ(airState.moistureRed.raw, 0);
  EXPECT_EQ(airState.moisture.raw, 0);
  EXPECT_EQ(dry.dewPoint.text.view(), kNoDewPoint.russian);
  EXPECT_EQ(dry.dewPoint.colour, LineColour::Maroon);
  const Fixed4 enthalpy = airState.enthalpy, wetBulb = airState.wetBulb;
  const CalcResult typed = Run(4, "20", "0", "99000");
  EXPECT_EQ(airState.enthalpy, enthalpy);
  EXPECT_EQ(airState.wetBulb, wetBulb);
  EXPECT_EQ(typed.dewPoint.text.view(), kNoDewPoint.russian);
}

TEST_F(Faults, ZeroPressureFactorFaultsAtTheFirstDivision) {
  // 0.55 mmHg is 73.3271 Pa, which gives a factor of 0.
  const CalcError byZero = Failing(1, "7", "40", "0.55");
  EXPECT_EQ(byZero.kind(), FaultKind::DivideByZero);
  EXPECT_EQ(airState.pressureFactor.raw, 0);
  EXPECT_NE(airState.airTemp.raw, 0);  // stored before the division that faulted
  EXPECT_EQ(airState.satPressure.raw, 0);

  airState = AirState{};
  const CalcError zeroByZero = Failing(2, "0", "40", "0.55");  // 0 / 0
  EXPECT_EQ(zeroByZero.kind(), FaultKind::Invalid);
  EXPECT_STREQ(zeroByZero.what(), "Invalid floating point operation");

  airState = AirState{};
  EXPECT_EQ(Failing(5, "20", "10", "0.6").kind(), FaultKind::DivideByZero);  // in-place reduction
  EXPECT_EQ(airState.airTemp.raw, 200000);
}

// A pressure of 0 has no air to calculate: refused before its factor (which would be negative
// and turn every reduced quantity into one thousands of degrees from the diagram) is stored.
TEST_F(Faults, ZeroPressureIsRefusedBeforeItsFactor) {
  EXPECT_EQ(Failing(3, "-5", "50", "0").what(), kModelPressureMessage);
  EXPECT_EQ(airState.pressure.raw, 0);
  EXPECT_EQ(airState.pressureFactor.raw, 0);
  EXPECT_EQ(airState.satPressure.raw, 0);
  airState = AirState{};
  EXPECT_EQ(Failing(3, "0", "0", "0").kind(), FaultKind::OutOfDiagram);
  airState = AirState{};
  EXPECT_EQ(Failing(3, "5", "50", "0").what(), kModelPressureMessage);
}

// The lowest reduced temperature, -17.05, reached by every input type: the last pair that
// calculates and the next raw unit down, which is refused. Types 3 and 5 reduce the temperature
// twice off 101325 Pa, so their bound lies higher there. Type 5 has no valid pair there at all:
// its band line gives every wet bulb not above the air a negative d at these temperatures, and
// the wet bulbs of -10 °C that these rows once took lie above the air, refused first.
TEST_F(Faults, BelowTheLowestReducedTemperatureEveryTypeIsRefused) {
  constexpr std::string_view kTemp = kTempOutOfDiagramMessage;
  constexpr std::string_view kWetBulb = kModelWetBulbAboveTempMessage;
  const struct {
    int type;
    const char *first, *second, *pressure;
    std::string_view refusal;  // empty: it calculates
  } cases[] = {
      {3, "-17.05", "80", "101325", {}},
      {3, "-17.0501", "80", "101325", kTemp},
      {3, "-26", "80", "101325", kTemp},
      {3, "-40", "90", "101325", kTemp},
      {4, "-17.05", "0.5", "101325", {}},
      {4, "-17.0501", "0.5", "101325", kTemp},
      {2, "-17.05", "-15", "101325", {}},
      {2, "-17.0501", "-15", "101325", kTemp},
      {1, "0.5", "-15.9006", "101325", {}},
      {1, "0.5", "-15.9007", "101325", kTemp},
      {5, "-17.05", "-10", "101325", kWetBulb},
      {5, "-17.0501", "-10", "101325", kWetBulb},
      {5, "-17.05", "-17.1", "101325", kModelMoistureNegativeMessage},
      {4, "-16.6578", "0.5", "99000", {}},
      {4, "-16.6579", "0.5", "99000", kTemp},
      {1, "0.5", "-15.5061", "99000", {}},
      {1, "0.5", "-15.5062", "99000", kTemp},
      {5, "-16.2747", "-10", "99000", kWetBulb},
      {5, "-16.2748", "-10", "99000", kWetBulb},
      {3, "-16.3815", "80", "745", {}},
      {3, "-16.3816", "80", "745", kTemp},
      {2, "-16.7124", "-15", "745", {}},
      {2, "-16.7125", "-15", "745", kTemp},
  };
  for (const auto& c : cases) {
    airState = AirState{};
    const std::string row =
        std::to_string(c.type) + " " + c.first + " " + c.second + " " + c.pressure;
    if (c.refusal.empty()) {
      EXPECT_NO_THROW(Run(c.type, c.first, c.second, c.pressure)) << row;
    } else {
      const CalcError e = Failing(c.type, c.first, c.second, c.pressure);
      EXPECT_EQ(e.kind(), FaultKind::OutOfDiagram) << row;
      EXPECT_EQ(e.message(), c.refusal) << row;
    }
  }
}

TEST_F(Faults, EntriesOutsideTheFixedRange) {
  // × 10000 fits the extended range but not 64 bits: invalid, and the store leaves its field.
  const CalcError invalid = Failing(3, "20", "1e300", "99000");
  EXPECT_EQ(invalid.kind(), FaultKind::Invalid);
  EXPECT_EQ(airState.airTemp.raw, 200000);
  EXPECT_EQ(airState.humidity.raw, 0);
  EXPECT_EQ(airState.barInput.raw, 990000000);

  // × 10000 itself overflows the extended range.
  airState = AirState{};
  const CalcError overflow = Failing(3, "20", "50", "1e4930");
  EXPECT_EQ(overflow.kind(), FaultKind::Overflow);
  EXPECT_EQ(ErrorBoxText(overflow.what()), "Floating point overflow.");
  EXPECT_EQ(airState.barInput.raw, 0);
  EXPECT_EQ(airState.airTemp.raw, 0);
}

TEST_F(Faults, ConversionsRunInOrderAndTheFirstBadTextStops) {
  const CalcError e = Failing(3, "20", "50", "");
  EXPECT_EQ(e.kind(), FaultKind::Conversion);
  EXPECT_EQ(ErrorBoxText(e.what()), "'' is not a valid floating point value.");
  EXPECT_EQ(airState.firstValue, 20);
  EXPECT_EQ(airState.secondValue, 50);
  EXPECT_EQ(airState.airTemp.raw, 0);  // nothing stored before all three convert

  airState = AirState{};
  EXPECT_STREQ(Failing(3, "20", " ", "x").what(), "' ' is not a valid floating point value");
  EXPECT_EQ(airState.secondValue, 0);
}

TEST_F(Faults, ResultsPastTheDiagramNameTheQuantity) {
  EXPECT_EQ(Failing(4, "50", "5", "101325").what(), kTempOutOfDiagramMessage);
  EXPECT_EQ(Failing(2, "40", "95", "101325").what(), kEnthalpyOutOfDiagramMessage);
  EXPECT_EQ(Failing(5, "35", "31", "101325").what(), kWetBulbOutOfDiagramMessage);
  EXPECT_EQ(ErrorBoxText(kTempOutOfDiagramMessage), "Температура вне диапазона I-d диаграммы.");
}

}  // namespace
}  // namespace idcalc
