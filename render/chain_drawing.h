// The chain on the diagram: its states as labelled points, its processes as arrows, mixing as the
// straight line between the two states mixed, the coil's line to its ADP point.
#pragma once

#include <QPainter>
#include <QStringList>
#include <vector>

#include "render/diagram_layout.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

// Draws the scene's chain inside the frame; states outside it are left to the table. Its labels
// keep clear of the points and of `taken`, the labels already drawn.
void DrawChain(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene,
               const std::vector<QRectF>& taken);

// The names of the chain's states that lie outside the frame.
QStringList StatesOutside(const DiagramLayout& layout, const DiagramScene& scene);

// Where state i of the scene's chain is drawn.
QPointF StatePosition(const DiagramLayout& layout, const DiagramScene& scene, std::size_t i);

}  // namespace idcalc::render
