// Pressure factor, saturation pressure and the band rows chosen at their boundaries.
#include "core/bands.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/core/fresh_state.h"

namespace idcalc {
namespace {

using Bands = FreshState;

TEST_F(Bands, PressureFactorFromPascalsOrMillimetres) {
  const struct {
    std::int64_t barInput;
    const char *pressure, *factor;
  } cases[] = {
      {12000000, "1200", "0.0111"},         // 1200 and above are pascals
      {11999999, "159986.3867", "1.5794"},  // below are mmHg
      {7600000, "101324.72", "1"},
      {7450000, "99324.89", "0.9802"},
      {1013250000, "101325", "1"},
      {990000000, "99000", "0.977"},
      {5246, "69.9407", "0"},  // the lowest pressure whose factor is not negative
  };
  for (const auto& c : cases) {
    airState.barInput = Fixed4{c.barInput};
    ComputePressureFactor();
    EXPECT_EQ(Text(airState.pressure), c.pressure) << c.barInput;
    EXPECT_EQ(Text(airState.pressureFactor), c.factor) << c.barInput;
  }
  // No pressure (0 or below), and one whose factor would be negative, are refused by name.
  for (const auto& [barInput, message] : {std::pair{INT64_C(0), kModelPressureMessage},
                                          {INT64_C(-1013250000), kModelPressureMessage},
                                          {INT64_C(5245), kPressureOutOfDiagramMessage}}) {
    airState = AirState{};
    airState.barInput = Fixed4{barInput};
    try {
      ComputePressureFactor();
      ADD_FAILURE() << barInput << " accepted";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), FaultKind::OutOfDiagram) << barInput;
      EXPECT_EQ(e.message(), message) << barInput;
    }
  }
}

TEST_F(Bands, EntryOfHalfAUnitRoundsToEvenBeforeThePascalTest) {
  // Scales to exactly 11999999.5, stored as 12000000; factor 0.0111 then leaves the diagram.
  EXPECT_THROW(Run(4, "20", "7", "1199.99995"), CalcError);
  EXPECT_EQ(airState.barInput.raw, 12000000);
  EXPECT_EQ(Text(airState.pressure), "1200");
}

TEST_F(Bands, SaturationPressureRowsAtFactorOne) {
  const struct {
    const char* temp;
    const char* ps;
  } cases[] = {
      {"-0.0001", "610.6067"}, {"0", "616.95"},          {"19.9999", "2298.9374"},
      {"20", "2337.5681"},     {"44.9999", "9450.1109"}, {"-17.05", "192"},
  };
  for (const auto& c : cases) {
    airState.pressureFactor = Fixed4{10000};
    airState.airTemp = Fixed4{static_cast<std::int64_t>(TextToValue(c.temp) * 10000)};
    ComputeSatPressure();
    EXPECT_EQ(Text(airState.satPressure), c.ps) << c.temp;
  }
}

// Below the vertex of row 1 the parabola rises again (-30 °C would give 433.4916 Pa, -40 °C
// 950.4516 Pa): the temperature is refused there, and the state keeps what it held.
TEST_F(Bands, BelowTheParabolasLowestPointIsOutOfTheDiagram) {
  for (const char* temp : {"-17.0501", "-30", "-40"}) {
    airState.pressureFactor = Fixed4{10000};
    airState.airTemp = Fixed4{static_cast<std::int64_t>(TextToValue(temp) * 10000)};
    airState.satPressure = Fixed4{7};
    try {
      ComputeSatPressure();
      ADD_FAILURE() << temp << ": no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), FaultKind::OutOfDiagram) << temp;
      EXPECT_EQ(e.what(), kTempOutOfDiagramMessage) << temp;
    }
    EXPECT_EQ(airState.satPressure.raw, 7) << temp;
  }
}

TEST_F(Bands, PastTheLastRowIsAnErrorNotAnExtrapolation) {
  airState.pressureFactor = Fixed4{10000};
  airState.airTemp = Fixed4{450000};
  airState.satPressure = Fixed4{7};
  try {
    ComputeSatPressure();
    FAIL() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), FaultKind::OutOfDiagram);
    EXPECT_EQ(e.what(), kTempOutOfDiagramMessage);
  }
  EXPECT_EQ(airState.satPressure.raw, 7);
}

TEST_F(Bands, EnthalpyRowBoundaries) {
  // The double nearest 29.8 lies above it, so 29.8 itself still uses row 1.
  const struct {
    std::int64_t enthalpyRed;
    const char* wetBulbRed;
  } cases[] = {
      {298000, "10.2525"},  // (29.8 - 9.5) / 1.98
      {298001, "10.1786"},  // row 2: (29.8001 - 1.3) / 2.8
      {580000, "20.1639"},  // 58 is exact: row 3, (58 + 28.1) / 4.27
      {-1, "-4.798"},
  };
  for (const auto& c : cases) {
    airState.enthalpyRed = Fixed4{c.enthalpyRed};
    ComputeWetBulbDewPoint();
    EXPECT_EQ(Text(airState.wetBulbRed), c.wetBulbRed) << c.enthalpyRed;
  }
  airState.enthalpyRed = Fixed4{900000};
  EXPECT_THROW(ComputeWetBulbDewPoint(), CalcError);
}

TEST_F(Bands, WetBulbRowBoundaries) {
  const struct {
    std::int64_t wetBulbRed;
    const char* enthalpyRed;
  } cases[] = {
      {99999, "29.2998"},  // row 1: 9.9999 × 1.98 + 9.5
      {100000, "29.3"},    // row 2: 10 × 2.8 + 1.3
      {200000, "57.3"},    // row 3: 20 × 4.27 - 28.1
      {299999, "99.9996"},
  };
  for (const auto& c : cases) {
    airState.wetBulbRed = Fixed4{c.wetBulbRed};
    WetBulbBandLookup();
    EXPECT_EQ(Text(airState.enthalpyRed), c.enthalpyRed) << c.wetBulbRed;
  }
  airState.wetBulbRed = Fixed4{300000};
  try {
    WetBulbBandLookup();
    FAIL() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.what(), kWetBulbOutOfDiagramMessage);
  }
}

TEST_F(Bands, SmallFactorCanRestoreANegativeWetBulbToZero) {
  const CalcResult r = Run(2, "0", "4.7461", "380");
  EXPECT_LT(airState.wetBulbRed.raw, 0);
  EXPECT_EQ(airState.wetBulb.raw, 0);
  EXPECT_EQ(r.wetBulb.colour, LineColour::Navy);
  EXPECT_EQ(r.wetBulb.text.view(), "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  0");
}

}  // namespace
}  // namespace idcalc
