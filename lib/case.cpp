// One case of the C API on the core's calculation without exceptions, as the batch runs a line.
#include "lib/case.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/air_state.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "core/request.h"
#include "lib/entry_value.h"

namespace idcalc::lib {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The binary64 value nearest to the decimal text of a value too large for the quotient below.
[[gnu::noinline]] double ToDoubleByText(Fixed4 v) {
  char text[kMaxFixed4Text];
  const std::size_t size = Fixed4ToText(v, ".", text);
  double d = 0;
  std::from_chars(text, text + size, d);
  return d;
}

// The binary64 value nearest to v's decimal text, as reading the printed result gives: raw / 10^4
// is rounded once where the raw value is exact in binary64, and read from the text beyond that.
inline double ToDouble(Fixed4 v) {
  constexpr std::int64_t kExact = std::int64_t{1} << 53;
  if (v.raw > -kExact && v.raw < kExact) [[likely]]
    return static_cast<double>(v.raw) / 10000;
  return ToDoubleByText(v);
}

// The error-box text of a message (a "." after a final letter or digit), kept for the life of the
// process so that results can point at it. Messages are few; each is kept once.
const char* Kept(std::string boxedText) {
  static std::mutex mutex;
  static std::unordered_set<std::string> kept;  // elements stay where they are on rehashing
  const std::lock_guard lock(mutex);
  return kept.insert(std::move(boxedText)).first->c_str();
}

const char* BoxedMessage(std::string_view message) {
  // The last few per thread, by their address and their bytes (the boxed text starts with them):
  // the fixed messages are in static storage.
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    const char* boxed = nullptr;
  };
  thread_local Recent recent[4];
  thread_local unsigned next = 0;
  for (const Recent& r : recent)
    if (r.boxed != nullptr && r.data == message.data() && r.size == message.size() &&
        std::memcmp(r.boxed, message.data(), message.size()) == 0)
      return r.boxed;

  const char* const text = Kept(ErrorBoxText(message));
  recent[next++ % 4] = {message.data(), message.size(), text};
  return text;
}

// The message of an entry that is no number, built by the core's own conversion error.
const char* ConversionMessage(double v) {
  char text[kReprRoom];
  const std::string_view typed(text, ReprText(v, text));
  try {
    RaiseConversionError(typed);
  } catch (const CalcError& e) {
    return Kept(ErrorBoxText(e.message()));
  }
}

int FaultCode(FaultKind kind) {
  switch (kind) {
    case FaultKind::Conversion:
      return IDCALC_FAULT_CONVERSION;
    case FaultKind::DivideByZero:
      return IDCALC_FAULT_DIVIDE_BY_ZERO;
    case FaultKind::Overflow:
      return IDCALC_FAULT_OVERFLOW;
    case FaultKind::OutOfDiagram:
      return IDCALC_FAULT_OUT_OF_DIAGRAM;
    case FaultKind::Invalid:
      break;
  }
  return IDCALC_FAULT_INVALID;
}

void SetFault(idcalc_result& result, const CalcFault& fault) {
  SetFailure(result, FaultCode(fault.kind), BoxedMessage(fault.message));
}

// The start every case has: the input type checked, then the three conversions in order (the
// first entry that is no number names the error) into `values`. Returns false with the failure
// in `result`.
bool ConvertCase(int inputType, double first, double second, double pressure,
                 long double (&values)[3], idcalc_result& result) {
  if (!IsInputType(inputType)) {
    SetFailure(result, IDCALC_FAULT_INPUT_TYPE, kInputTypeMessage.data());
    return false;
  }
  const double entries[3] = {first, second, pressure};
  for (int i = 0; i < 3; ++i)
    if (!TryEntryValue(entries[i], values[i])) {
      SetFailure(result, IDCALC_FAULT_CONVERSION, ConversionMessage(entries[i]));
      return false;
    }
  return true;
}

void SetValues(idcalc_result& result, Fixed4 t, Fixed4 d, Fixed4 I, Fixed4 F, Fixed4 wetBulb,
               double dewPoint) {
  result.t = ToDouble(t);
  result.d = ToDouble(d);
  result.I = ToDouble(I);
  result.F = ToDouble(F);
  result.wet_bulb = ToDouble(wetBulb);
  result.dew_point = dewPoint;
  result.fault = IDCALC_OK;
  result.message = nullptr;
}

}  // namespace

void SetFailure(idcalc_result& result, int fault, const char* message) {
  result.t = result.d = result.I = result.F = result.wet_bulb = result.dew_point = kNaN;
  result.fault = fault;
  result.message = message;
}

void CalculateCase(Model m, int inputType, double first, double second, double pressure,
                   idcalc_result& result) {
  long double values[3];
  if (!ConvertCase(inputType, first, second, pressure, values, result)) return;
  AirState s;
  s.inputType = inputType;
  ModelState state;
  CalcFault fault;
  if (!TryCalculateValues(m, s, inputType, values[0], values[1], values[2], state, fault))
    return SetFault(result, fault);
  const Reading r = ReadingOf(state);
  SetValues(result, r.t, r.d, r.I, r.F, r.wetBulb, r.hasDewPoint ? ToDouble(r.dewPoint) : kNaN);
}

FloatingPointScope::FloatingPointScope() {
  __asm__ volatile("fnstcw %0" : "=m"(m_x87));
  __asm__ volatile("stmxcsr %0" : "=m"(m_sse));
  InitFloatingPoint();
  // SSE: round to nearest, every exception masked, no flushing of subnormals.
  const unsigned sse = 0x1F80;
  __asm__ volatile("ldmxcsr %0" : : "m"(sse));
}

FloatingPointScope::~FloatingPointScope() {
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(m_x87));
  __asm__ volatile("ldmxcsr %0" : : "m"(m_sse));
}

}  // namespace idcalc::lib
