// The process-wide calculation state.
#include "core/air_state.h"

namespace idcalc {

AirState airState;

}  // namespace idcalc
