// What one drawing of the diagram shows: the lines, the state point, the decimal separator.
#pragma once

#include <QString>
#include <string>

#include "diagram/geometry.h"
#include "diagram/state_point.h"

namespace idcalc::render {

struct DiagramScene {
  const diagram::Geometry* geometry = nullptr;
  const diagram::StatePoint* state = nullptr;  // none before the first calculation
  std::string separator = ".";                 // the locale's, for every number shown
};

// A Fixed4 as the program writes it, with the scene's separator.
QString Number(Fixed4 v, const DiagramScene& scene);

}  // namespace idcalc::render
