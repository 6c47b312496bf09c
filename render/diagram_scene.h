// What one drawing of the diagram shows: the lines, the state point, the open chain, the decimal
// separator.
#pragma once

#include <QRectF>
#include <QString>
#include <optional>
#include <string>

#include "diagram/geometry.h"
#include "diagram/state_point.h"
#include "process/document.h"
#include "process/zones.h"

namespace idcalc::render {

struct DiagramScene {
  const diagram::Geometry* geometry = nullptr;
  const diagram::StatePoint* state = nullptr;  // none before the first calculation
  std::string separator = ".";                 // the locale's, for every number shown
  // The chain drawn on the diagram with its table below it, calculated at the geometry's
  // barometric value; none when no chain is shown.
  const process::Document* chain = nullptr;
  // Rows the table keeps room for in each of its parts at least: the window's diagram then stays
  // put while states are added; a page's table is as long as its rows.
  int tableRows = 0;
  // The barometric value of a calculation whose state is not drawn because the chain holds the
  // diagram at its own pressure; the legend says so.
  std::optional<Fixed4> hiddenStateBarInput = std::nullopt;
  // The model of a calculation that is not drawn because the chain's states are in the other.
  std::optional<Model> hiddenStateModel = std::nullopt;
  // The part of the diagram shown, in the frame's own coordinates (x = d, g/kg; y = I - 2.5·d,
  // kJ/kg, upwards): a zoomed view on the screen, and the same on its pages. The whole diagram
  // when none.
  std::optional<QRectF> view = std::nullopt;
  // The title block along the bottom: on printed and exported pages, on the screen when asked.
  std::optional<process::TitleBlock> titleBlock = std::nullopt;
  // The comfort zone shaded on the diagram and named in the legend, whose column the chain's table
  // then has; none by default.
  const process::ComfortZone* zone = nullptr;
  // How far the window has scrolled a legend that does not fit its area, in device pixels; none
  // on a page, whose legend leaves out what does not fit and says so.
  std::optional<qreal> legendScroll = std::nullopt;
};

// The model as titles name it after a comma: "по таблицам I-d диаграммы", "по формулам ASHRAE".
QString ModelPhrase(Model m);

// A Fixed4 as the program writes it, with the scene's separator.
QString Number(Fixed4 v, const DiagramScene& scene);

// Whether the scene draws a chain: one with at least one state.
inline bool HasChain(const DiagramScene& scene) {
  return scene.chain != nullptr && !scene.chain->chain.states.empty();
}

}  // namespace idcalc::render
