// The one drawing of the diagram, for every device: the window, the printer, PDF, SVG and PNG.
#pragma once

#include <QPainter>
#include <QRectF>

#include "render/diagram_scene.h"

namespace idcalc::render {

// Paints the whole diagram (title, lines, scales, labels, state point, legend) into `target`, in
// device coordinates; text stays upright and line widths follow the target's size.
void PaintDiagram(QPainter& painter, const QRectF& target, const DiagramScene& scene);

}  // namespace idcalc::render
