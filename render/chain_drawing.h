// The chain on the diagram: its states as labelled points, its processes as arrows, mixing as the
// straight line between the two states mixed, the coil's line to its ADP point, heat recovery's
// exhaust side as a dashed arrow to its outlet.
#pragma once

#include <QPainter>
#include <QStringList>
#include <vector>

#include "render/diagram_layout.h"
#include "render/diagram_scene.h"
#include "render/label_placer.h"

namespace idcalc::render {

// Draws the scene's chain inside the frame; states outside it are left to the table. Its labels
// go to `labels`, clear of its points and process lines and of the labels placed before.
void DrawChain(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene,
               LabelPlacer& labels);

// The names of the chain's states that lie outside the frame.
QStringList StatesOutside(const DiagramLayout& layout, const DiagramScene& scene);

// Where state i of the scene's chain is drawn.
QPointF StatePosition(const DiagramLayout& layout, const DiagramScene& scene, std::size_t i);

// How each state of the chain is marked: a dot, or, where it would hide under the marker of a
// state before it, a ring around that marker, wider than every marker it would hide under.
struct StateMarker {
  QPointF at;
  qreal radius;
  bool ring;
};
std::vector<StateMarker> StateMarkers(const DiagramLayout& layout, const DiagramScene& scene);

}  // namespace idcalc::render
