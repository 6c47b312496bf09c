// "Зоны цепочки…": the user's own comfort zones of the chain, each a name, a t range and an F
// range.
#pragma once

#include <optional>
#include <vector>

#include "process/chain.h"

class QWidget;

namespace idcalc {

// The zones to keep, or none when the user cancels; `current` fills the table. A row that is not
// a zone (a name taken or not a state's name, an end that is not a number, a range upside down)
// is said in the dialog, which stays open.
std::optional<std::vector<process::UserZone>> AskZones(
    const std::vector<process::UserZone>& current, QWidget* parent);

}  // namespace idcalc
