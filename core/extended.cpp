// Setting up the x87 unit for the core's arithmetic, and the faults of its checked operations.
#include "core/extended.h"

#include <limits>

namespace idcalc {

constinit thread_local CalcFault threadFault;
constinit thread_local bool divisionFaultPending = false;

long double DivisionFault(long double dividend) {
  if (!divisionFaultPending) {
    threadFault = FaultOf(dividend == 0 ? FaultKind::Invalid : FaultKind::DivideByZero);
    divisionFaultPending = true;
  }
  return std::numeric_limits<long double>::quiet_NaN();
}

bool StoreFault() {
  if (!divisionFaultPending) threadFault = FaultOf(FaultKind::Invalid);
  divisionFaultPending = false;
  return false;
}

void InitFloatingPoint() {
  // Extended precision (PC = 11), round to nearest (RC = 00), all exceptions masked.
  const unsigned short controlWord = 0x037F;
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
}

}  // namespace idcalc
