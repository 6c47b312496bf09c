// The core's floating-point setup around a call from outside (the C library, the Python module),
// the caller's environment given back afterwards.
#pragma once

namespace idcalc {

// Puts the x87 unit into the arithmetic the core is defined on (InitFloatingPoint) and SSE into
// round to nearest with every exception masked, for the scope's life, and gives the caller back
// its whole floating-point environment afterwards: the control words and the exception flags it
// had raised, x87 and SSE, none of those the calculation raised.
class FloatingPointScope {
 public:
  FloatingPointScope();
  ~FloatingPointScope();
  FloatingPointScope(const FloatingPointScope&) = delete;
  FloatingPointScope& operator=(const FloatingPointScope&) = delete;

 private:
  unsigned char m_x87[28];  // fnstenv's 32-bit protected-mode image
  unsigned m_sse;
};

}  // namespace idcalc
