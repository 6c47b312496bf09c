// The process-wide calculation state.
#include "core/air_state.h"

namespace idcalc {

constinit thread_local AirState airState;

}  // namespace idcalc
