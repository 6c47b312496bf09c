// The model the calculation window calculates in, remembered between runs.
#pragma once

#include "core/model.h"

namespace idcalc {

// The model chosen last (the user's settings, "calculation/model"), the tables when none is
// stored or the stored key is unknown.
Model StoredModel();
void StoreModel(Model model);

}  // namespace idcalc
