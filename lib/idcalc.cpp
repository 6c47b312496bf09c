// The C API: the model chosen once per call, the floating-point setup around the cases.
#include "lib/idcalc.h"

#include <optional>

#include "core/calculator.h"
#include "lib/case.h"

namespace {

using idcalc::lib::FloatingPointScope;
using idcalc::lib::SetFailure;

using CaseRoutine = void (*)(int, double, double, double, idcalc_result&);

// The routine of a model, or nullptr for a number that names none.
CaseRoutine RoutineOf(int model) {
  switch (model) {
    case IDCALC_MODEL_TABLES:
      return idcalc::lib::CalculateTablesCase;
    case IDCALC_MODEL_ASHRAE:
      return idcalc::lib::CalculateAshraeCase;
    default:
      return nullptr;
  }
}

}  // namespace

extern "C" {

const char* idcalc_version(void) {
  return IDCALC_VERSION;
}

int idcalc_model_by_name(const char* name) {
  if (name == nullptr) return -1;
  const std::optional<idcalc::Model> model = idcalc::ModelFromKey(name);
  if (!model) return -1;
  return *model == idcalc::Model::Ashrae ? IDCALC_MODEL_ASHRAE : IDCALC_MODEL_TABLES;
}

int idcalc_calculate(int model, int input_type, double first, double second, double pressure,
                     idcalc_result* result) {
  const CaseRoutine routine = RoutineOf(model);
  if (routine == nullptr) {
    SetFailure(*result, IDCALC_FAULT_MODEL, idcalc::lib::kModelUnknownMessage);
  } else {
    const FloatingPointScope scope;
    routine(input_type, first, second, pressure, *result);
  }
  return result->fault;
}

size_t idcalc_calculate_array(int model, size_t count, const int* input_type, ptrdiff_t type_stride,
                              const double* first, ptrdiff_t first_stride, const double* second,
                              ptrdiff_t second_stride, const double* pressure,
                              ptrdiff_t pressure_stride, idcalc_result* results) {
  const CaseRoutine routine = RoutineOf(model);
  if (routine == nullptr) {
    for (size_t i = 0; i < count; ++i)
      SetFailure(results[i], IDCALC_FAULT_MODEL, idcalc::lib::kModelUnknownMessage);
    return count;
  }
  const FloatingPointScope scope;
  if (model == IDCALC_MODEL_ASHRAE)
    return idcalc::lib::CalculateAshraeCases(count, input_type, type_stride, first, first_stride,
                                             second, second_stride, pressure, pressure_stride,
                                             results);
  size_t failed = 0;
  for (size_t i = 0; i < count; ++i) {
    const ptrdiff_t n = static_cast<ptrdiff_t>(i);
    routine(input_type[n * type_stride], first[n * first_stride], second[n * second_stride],
            pressure[n * pressure_stride], results[i]);
    failed += results[i].fault != IDCALC_OK;
  }
  return failed;
}

}  // extern "C"
