// The C API: the arguments checked, the floating-point setup around the cases, arrays in blocks of
// contiguous inputs.
#include "lib/idcalc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/air_state.h"
#include "core/fault_texts.h"
#include "core/floating_point_scope.h"
#include "core/model.h"
#include "core/request.h"
#include "diagram/geometry.h"
#include "diagram/json_export.h"
#include "lib/case.h"
#include "lib/entry_value.h"
#include "text/json_writer.h"

namespace {

using idcalc::FloatingPointScope;

// Cases are calculated a block at a time from contiguous copies of their inputs.
constexpr std::size_t kBlock = 256;

// The n inputs from p on side by side: p itself when they are, else copied into `room`.
template <typename T>
const T* Contiguous(const T* p, ptrdiff_t stride, size_t n, T* room) {
  if (stride == 1) return p;
  for (size_t i = 0; i < n; ++i) room[i] = p[static_cast<ptrdiff_t>(i) * stride];
  return room;
}

bool KnownOptions(unsigned options) {
  return (options & ~idcalc::lib::kKnownOptions) == 0;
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

const char* idcalc_fault_text(int fault, int russian) {
  if (fault < 0 || fault > idcalc::kLastFaultCode) return nullptr;
  const idcalc::FaultEntry e = *idcalc::FaultEntryOf(static_cast<std::uint8_t>(fault));
  // The catalogue's texts are literals, each ended by a NUL.
  return (russian ? e.russian : e.english).data();
}

int idcalc_calculate(int model, unsigned options, int pair, double first, double second,
                     double pressure, idcalc_result* result) {
  if (result == nullptr) return IDCALC_FAULT_ARGUMENT;
  if (!KnownOptions(options)) {
    idcalc::lib::SetFailure(*result, IDCALC_FAULT_ARGUMENT, 0);
    return result->fault;
  }
  const FloatingPointScope scope;
  idcalc::lib::CalculateBlock(model, options, 1, &pair, &first, &second, &pressure, result);
  return result->fault;
}

size_t idcalc_calculate_array(int model, unsigned options, size_t count, const int* pair,
                              ptrdiff_t pair_stride, const double* first, ptrdiff_t first_stride,
                              const double* second, ptrdiff_t second_stride, const double* pressure,
                              ptrdiff_t pressure_stride, idcalc_result* results) {
  if (count == 0) return 0;
  if (results == nullptr || pair == nullptr || first == nullptr || second == nullptr ||
      pressure == nullptr)
    return static_cast<size_t>(-1);
  if (!KnownOptions(options)) {
    for (size_t i = 0; i < count; ++i)
      idcalc::lib::SetFailure(results[i], IDCALC_FAULT_ARGUMENT, 0);
    return static_cast<size_t>(-1);
  }
  const FloatingPointScope scope;
  size_t failed = 0;
  int pairs[kBlock];
  double firsts[kBlock], seconds[kBlock], pressures[kBlock];
  for (size_t start = 0; start < count; start += kBlock) {
    const size_t n = std::min(kBlock, count - start);
    const auto s = static_cast<ptrdiff_t>(start);
    failed += idcalc::lib::CalculateBlock(
        model, options, n, Contiguous(pair + s * pair_stride, pair_stride, n, pairs),
        Contiguous(first + s * first_stride, first_stride, n, firsts),
        Contiguous(second + s * second_stride, second_stride, n, seconds),
        Contiguous(pressure + s * pressure_stride, pressure_stride, n, pressures), results + start);
  }
  return failed;
}

char* idcalc_diagram_json(int model, unsigned options, double pressure) {
  const std::optional<idcalc::Model> m = idcalc::ModelByNumber(model);
  if (!m || !KnownOptions(options)) return nullptr;
  const bool mmHg = (options & IDCALC_PRESSURE_MMHG) != 0;
  if (mmHg ? !(pressure >= idcalc::lib::kLowestMmHg && pressure <= idcalc::lib::kHighestMmHg)
           : !(pressure >= idcalc::lib::kLowestPa && pressure <= idcalc::lib::kHighestPa))
    return nullptr;
  std::string json;
  try {
    const FloatingPointScope scope;
    long double value = 0;
    if (!idcalc::lib::TryEntryValue(pressure, value)) return nullptr;
    // The pressure stored as the calculator stores an entry (a type of none stores only it).
    idcalc::AirState s;
    idcalc::CalcFault fault;
    if (!idcalc::TryEnterValues(s, 0, 0, 0, value, fault)) return nullptr;
    const idcalc::diagram::Geometry g = idcalc::diagram::BuildGeometry(s.barInput, *m);
    // The frame's skew beside the lines: the axes' y is I - skew·d.
    json = idcalc::diagram::DiagramJson(g, nullptr, [](idcalc::JsonWriter& w) {
      w.Field("skew", idcalc::Fixed4{static_cast<std::int64_t>(idcalc::diagram::kSkew * 10000)});
    });
  } catch (...) {
    return nullptr;
  }
  char* text = static_cast<char*>(std::malloc(json.size() + 1));
  if (text != nullptr) std::memcpy(text, json.c_str(), json.size() + 1);
  return text;
}

void idcalc_free(void* text) {
  std::free(text);
}

}  // extern "C"
