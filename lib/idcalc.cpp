// The C API: the model chosen once per call, the floating-point setup around the cases.
#include "lib/idcalc.h"

#include <optional>

#include "core/model.h"
#include "lib/case.h"

namespace {

using idcalc::lib::CalculateCase;
using idcalc::lib::FloatingPointScope;
using idcalc::lib::SetFailure;

// The model of a number, or nothing for a number that names none: the registry's order.
std::optional<idcalc::Model> ModelOf(int model) {
  return idcalc::ModelByNumber(model);
}

}  // namespace

extern "C" {

const char* idcalc_version(void) {
  return IDCALC_VERSION;
}

int idcalc_model_by_name(const char* name) {
  if (name == nullptr) return -1;
  const std::optional<idcalc::Model> model = idcalc::ModelByKey(name);
  return model ? idcalc::ModelNumber(*model) : -1;
}

int idcalc_calculate(int model, int input_type, double first, double second, double pressure,
                     idcalc_result* result) {
  const std::optional<idcalc::Model> m = ModelOf(model);
  if (!m) {
    SetFailure(*result, IDCALC_FAULT_MODEL, idcalc::lib::kModelUnknownMessage);
  } else {
    const FloatingPointScope scope;
    CalculateCase(*m, input_type, first, second, pressure, *result);
  }
  return result->fault;
}

size_t idcalc_calculate_array(int model, size_t count, const int* input_type, ptrdiff_t type_stride,
                              const double* first, ptrdiff_t first_stride, const double* second,
                              ptrdiff_t second_stride, const double* pressure,
                              ptrdiff_t pressure_stride, idcalc_result* results) {
  const std::optional<idcalc::Model> m = ModelOf(model);
  if (!m) {
    for (size_t i = 0; i < count; ++i)
      SetFailure(results[i], IDCALC_FAULT_MODEL, idcalc::lib::kModelUnknownMessage);
    return count;
  }
  const FloatingPointScope scope;
  size_t failed = 0;
  for (size_t i = 0; i < count; ++i) {
    const ptrdiff_t n = static_cast<ptrdiff_t>(i);
    CalculateCase(*m, input_type[n * type_stride], first[n * first_stride],
                  second[n * second_stride], pressure[n * pressure_stride], results[i]);
    failed += results[i].fault != IDCALC_OK;
  }
  return failed;
}

}  // extern "C"
