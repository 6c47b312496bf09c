// A comfort zone on the diagram: each of its ranges as a shaded region, the inner darker.
#pragma once

#include <QColor>
#include <QPainter>

#include "render/diagram_layout.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

// Shades the scene's zone inside the frame (the caller clips to it), under the chain.
void DrawZone(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene);

// The shade of the zone's region i: translucent, so the lines show through; the inner darker.
QColor ZoneShade(const process::ComfortZone& zone, std::size_t i);

}  // namespace idcalc::render
