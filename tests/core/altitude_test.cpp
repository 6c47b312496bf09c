// The standard atmosphere's pressure from an altitude against the Handbook's table of it.
#include "core/altitude.h"

#include <gtest/gtest.h>

#include "core/extended.h"
#include "core/number_text.h"

namespace idcalc {
namespace {

Fixed4 Metres(std::int64_t m) {
  return Fixed4{m * 10000};
}

// ASHRAE Handbook—Fundamentals 2017, ch. 1, table 1 (standard atmospheric data), kPa to three
// decimals; its eq. 3 gives each of them to that last digit.
struct TableRow {
  std::int64_t metres;
  std::int64_t kPaThousandths;
};
constexpr TableRow kTable[] = {{-500, 107478}, {0, 101325},   {500, 95461},  {1000, 89875},
                               {1500, 84556},  {2000, 79495}, {3000, 70108}, {4000, 61640},
                               {5000, 54020},  {6000, 47181}, {8000, 35600}, {10000, 26436}};

TEST(Altitude, GivesTheStandardAtmosphereOfTheHandbooksTable) {
  InitFloatingPoint();
  for (const TableRow& row : kTable) {
    const auto p = PressureFromAltitude(Metres(row.metres));
    ASSERT_TRUE(p) << row.metres;
    // Raw Pa (Pa·10000) to kPa·1000, that is Pa, to the nearest.
    EXPECT_EQ((p->raw + 5000) / 10000, row.kPaThousandths) << row.metres << " m";
  }
  EXPECT_EQ(Fixed4ToText(*PressureFromAltitude(Metres(0))), "101325");
  EXPECT_EQ(Fixed4ToText(*PressureFromAltitude(Metres(1500))), "84555.9323");
  EXPECT_EQ(Fixed4ToText(*PressureFromAltitude(Fixed4{1})),
            "101324.9988");  // 12.01 Pa/m near sea level
}

TEST(Altitude, FallsWithHeightAndEndsAtTheTroposphere) {
  InitFloatingPoint();
  std::int64_t last = INT64_MAX;
  for (std::int64_t m = -500; m <= 11000; m += 250) {
    const auto p = PressureFromAltitude(Metres(m));
    ASSERT_TRUE(p) << m;
    EXPECT_LT(p->raw, last);
    last = p->raw;
  }
  EXPECT_FALSE(PressureFromAltitude(Fixed4{kLowestAltitudeRaw - 1}));
  EXPECT_FALSE(PressureFromAltitude(Fixed4{kHighestAltitudeRaw + 1}));
  EXPECT_TRUE(PressureFromAltitude(Fixed4{kHighestAltitudeRaw}));
}

}  // namespace
}  // namespace idcalc
