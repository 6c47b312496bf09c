// A range of t and F as a closed outline of diagram points.
#include "diagram/zone_outline.h"

#include <algorithm>

#include "core/solve.h"

namespace idcalc::diagram {
namespace {

constexpr std::int64_t kStepRaw = 2500;  // 0.25 °C

// The state at t on the curve F; F = 0 is dry air.
std::optional<Point> OnCurve(const Calculator& calc, std::int64_t t, Fixed4 F) {
  const auto r = F.raw == 0 ? calc.FromTempMoisture(Fixed4{t}, Fixed4{})
                            : idcalc::AtHumidity(calc, Fixed4{t}, F);
  if (!r) return std::nullopt;
  return Point{r->t, r->d, r->I};
}

}  // namespace

std::vector<Point> ZoneOutline(const Calculator& calc, Fixed4 tMin, Fixed4 tMax, Fixed4 FMin,
                               Fixed4 FMax) {
  std::vector<std::int64_t> ts;
  for (std::int64_t t = tMin.raw; t < tMax.raw; t += kStepRaw) ts.push_back(t);
  ts.push_back(tMax.raw);
  std::vector<Point> outline;
  for (const std::int64_t t : ts)
    if (const auto p = OnCurve(calc, t, FMin)) outline.push_back(*p);
  for (auto t = ts.rbegin(); t != ts.rend(); ++t)
    if (const auto p = OnCurve(calc, *t, FMax)) outline.push_back(*p);
  if (outline.size() < 3) outline.clear();
  return outline;
}

}  // namespace idcalc::diagram
