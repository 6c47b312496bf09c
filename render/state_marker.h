// The state point on the diagram: its marker, the construction lines to the dew point and the
// wet-bulb temperature, or an arrow at the border when it lies outside.
#pragma once

#include <QPainter>

#include "render/diagram_layout.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

void DrawStateMarker(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene);

// Where the marker of a state outside the frame sits: on the border, towards the state.
QPointF BorderPointTowards(const QRectF& frame, const QPointF& outside);

}  // namespace idcalc::render
