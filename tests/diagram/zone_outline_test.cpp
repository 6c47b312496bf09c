// A zone's outline: its points on the diagram's own F curves at the zone's temperatures, closed
// along the two isotherms, in either model; d = 0 for F = 0.
#include "diagram/zone_outline.h"

#include <gtest/gtest.h>

#include "core/extended.h"
#include "core/model.h"
#include "core/solve.h"

namespace idcalc::diagram {
namespace {

Fixed4 C(double v) {
  return Fixed4{static_cast<std::int64_t>(v * 10000)};
}

TEST(ZoneOutline, RunsAlongTheFCurvesBetweenItsIsotherms) {
  InitFloatingPoint();
  for (const Model model : Models()) {
    const Calculator calc(Fixed4{1013250000}, model);
    const std::vector<Point> outline = ZoneOutline(calc, C(20), C(22), C(30), C(45));
    // 20, 20.25 … 22 on each curve: nine points each.
    ASSERT_EQ(outline.size(), 18u) << model.key();
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point& p = outline[i];
      const Fixed4 F = i < 9 ? C(30) : C(45);
      const auto on = AtHumidity(calc, p.t, F);
      ASSERT_TRUE(on);
      EXPECT_EQ(p.d, on->d) << model.key() << " point " << i;
      EXPECT_EQ(p.I, on->I);
    }
    // Up the isotherm 22 °С, and back down the isotherm 20 °С to the start.
    EXPECT_EQ(outline[8].t, C(22));
    EXPECT_EQ(outline[9].t, C(22));
    EXPECT_EQ(outline.front().t, C(20));
    EXPECT_EQ(outline.back().t, C(20));
    EXPECT_LT(outline.front().d.raw, outline.back().d.raw);
  }
}

TEST(ZoneOutline, FZeroIsDryAirAndARangeOffTheDiagramGivesNothing) {
  InitFloatingPoint();
  const Calculator calc(Fixed4{1013250000});
  const std::vector<Point> outline = ZoneOutline(calc, C(18), C(24.1), C(0), C(60));
  ASSERT_FALSE(outline.empty());
  EXPECT_EQ(outline.front().d.raw, 0);
  EXPECT_EQ(outline[outline.size() / 2 - 1].t, C(24.1));  // the upper end, off the step
  EXPECT_TRUE(ZoneOutline(calc, C(300), C(310), C(30), C(40)).empty());
}

}  // namespace
}  // namespace idcalc::diagram
