# Fails the configuration unless long double is the 80-bit x87 extended format the arithmetic is defined on.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double must be the x87 80-bit extended format");
#if !defined(__x86_64__) && !defined(__i386__)
#error "x87 required"
#endif
int main() { return 0; }
]=] IDCALC_HAVE_X87_LONG_DOUBLE)
if(NOT IDCALC_HAVE_X87_LONG_DOUBLE)
  message(FATAL_ERROR "idcalc needs long double to be the 80-bit x87 extended format (64-bit significand); "
                      "this compiler or platform does not provide it.")
endif()
