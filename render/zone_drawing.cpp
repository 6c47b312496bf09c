// Shading a comfort zone's regions, their outlines from the diagram's own F curves.
#include "render/zone_drawing.h"

#include <QPolygonF>

#include "diagram/zone_outline.h"
#include "render/style.h"

namespace idcalc::render {

QColor ZoneShade(const process::ComfortZone& zone, std::size_t i) {
  // The last region is the outermost: the lightest.
  const std::size_t fromOutside = zone.regions.size() - 1 - i;
  QColor shade = style::kZone;
  shade.setAlpha(fromOutside == 0 ? 45 : 95);
  return shade;
}

void DrawZone(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene) {
  const diagram::Geometry& g = *scene.geometry;
  const Calculator calc(g.barInput, g.model);
  const process::ComfortZone& zone = *scene.zone;
  p.save();
  p.setPen(style::Pen(style::kZone, 1.0 * layout.unit()));
  // From the outside in, so each inner region lies over the ones that hold it.
  for (std::size_t i = zone.regions.size(); i-- > 0;) {
    const process::ZoneRegion& r = zone.regions[i];
    QPolygonF outline;
    for (const diagram::Point& point : diagram::ZoneOutline(calc, r.tMin, r.tMax, r.FMin, r.FMax))
      outline << layout.Map(point);
    if (outline.isEmpty()) continue;
    p.setBrush(ZoneShade(zone, i));
    p.drawPolygon(outline);
  }
  p.restore();
}

}  // namespace idcalc::render
