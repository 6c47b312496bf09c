// Saving the caller's x87 and SSE environment, setting the core's, and giving the caller's back.
#include "core/floating_point_scope.h"

#include "core/extended.h"

namespace idcalc {

FloatingPointScope::FloatingPointScope() {
  // fnstenv masks every x87 exception after storing; InitFloatingPoint sets the core's word.
  __asm__ volatile("fnstenv %0" : "=m"(m_x87));
  __asm__ volatile("stmxcsr %0" : "=m"(m_sse));
  InitFloatingPoint();
  // SSE: round to nearest, every exception masked, no flushing of subnormals.
  const unsigned sse = 0x1F80;
  __asm__ volatile("ldmxcsr %0" : : "m"(sse));
}

FloatingPointScope::~FloatingPointScope() {
  // The caller's control word and its flags as they were: what the calculation raised is dropped.
  __asm__ volatile("fldenv %0" : : "m"(m_x87));
  __asm__ volatile("ldmxcsr %0" : : "m"(m_sse));
}

}  // namespace idcalc
