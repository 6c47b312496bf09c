// The legend beside the diagram: what each line is, and the state's values.
#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "render/diagram_layout.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

// How the legend goes into the layout's legend area: its font shrinks, to about 7 pt at least,
// before any of it is left below the area.
struct LegendFit {
  qreal font = 0;      // the font size it is drawn at
  qreal height = 0;    // of all its entries at that font
  qreal overflow = 0;  // of that height below the area; 0 when the legend fits whole
  // Each entry's text box in device coordinates, as drawn unscrolled.
  std::vector<QRectF> boxes;
};

LegendFit FitLegend(const DiagramLayout& layout, const DiagramScene& scene,
                    QPaintDevice* device = nullptr);

// Draws the legend in the layout's legend area. With the scene's legendScroll (the window's) it is
// moved up by that much and clipped to the area; without (a page), the entries that would not fit
// whole are left out and a last line says how many.
void DrawLegend(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene);

}  // namespace idcalc::render
