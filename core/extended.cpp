// Setting up the x87 unit for the core's arithmetic.
#include "core/extended.h"

namespace idcalc {

void InitFloatingPoint() {
  // Extended precision (PC = 11), round to nearest (RC = 00), all exceptions masked.
  const unsigned short controlWord = 0x037F;
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
}

}  // namespace idcalc
