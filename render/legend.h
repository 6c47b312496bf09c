// The legend beside the diagram: what each line is, and the state's values.
#pragma once

#include <QPainter>

#include "render/diagram_layout.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

void DrawLegend(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene);

}  // namespace idcalc::render
