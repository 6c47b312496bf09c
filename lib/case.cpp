// One case of the C API on the core's calculation without exceptions, as the batch runs a line:
// the pair checked, the entries read in their units, the pressure's range, the model, the values
// it cannot mean marked, the Handbook's further properties.
#include "lib/case.h"

#include <algorithm>
#include <array>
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
#include "core/fault_texts.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/request.h"
#include "lib/entry_value.h"

namespace idcalc::lib {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The binary64 value nearest to raw / 10^scale, as reading the decimal text of the value gives:
// rounded once where raw is exact in binary64, and read from the text beyond that.
[[gnu::noinline]] double ToDoubleByText(Fixed4 v, int scale) {
  char text[kMaxFixed4Text + 8];
  std::size_t size = Fixed4ToText(v, ".", text);
  if (scale != 4)
    size += static_cast<std::size_t>(std::snprintf(text + size, 8, "e-%d", scale - 4));
  double d = 0;
  std::from_chars(text, text + size, d);
  return d;
}

inline double ToDouble(Fixed4 v, int scale = 4) {
  constexpr std::int64_t kExact = std::int64_t{1} << 53;
  constexpr double kPowers[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7};
  if (v.raw > -kExact && v.raw < kExact) [[likely]]
    return static_cast<double>(v.raw) / kPowers[scale];
  return ToDoubleByText(v, scale);
}

// Text kept for the life of the process, so that results can point at it. The texts are few:
// the catalogue's, and the conversion's of "nan", "inf" and "-inf".
const char* Kept(std::string text) {
  static std::mutex mutex;
  static std::unordered_set<std::string> kept;  // elements stay where they are on rehashing
  const std::lock_guard lock(mutex);
  return kept.insert(std::move(text)).first->c_str();
}

bool Russian(unsigned options) {
  return (options & IDCALC_RUSSIAN) != 0;
}

// The message of an entry that is no number, naming its text as the calculator would show it.
const char* ConversionText(double v, unsigned options) {
  char text[kReprRoom];
  const std::string_view typed(text, ReprText(v, text));
  const Language language = Russian(options) ? Language::Russian : Language::English;
  // The few texts of non-numbers, by language: found again without the lock.
  thread_local const char* recent[2][3] = {};
  const int which = std::isnan(v) ? 0 : v > 0 ? 1 : 2;
  const char*& slot = recent[Russian(options)][which];
  if (slot == nullptr)
    slot = Kept(ErrorBoxText(FaultMessage(FaultCode::Conversion, language, typed)));
  return slot;
}

void Fail(idcalc_result& result, FaultCode code, unsigned options) {
  SetFailure(result, static_cast<int>(code), options);
}

void Fail(idcalc_result& result, const CalcFault& fault, unsigned options) {
  Fail(result, FaultCodeOf(fault), options);
}

// An entry in the units of the options: a fraction of F or kg/kg of d is its text with the point
// moved (0.456 is read as 45.6 is, not as 0.456 × 100).
bool TryEntry(double v, int decimalShift, long double& value) {
  if (decimalShift == 0) return TryEntryValue(v, value);
  char text[kReprRoom + 8];
  std::size_t size = ReprText(v, text);
  int exponent = decimalShift;
  if (char* e = static_cast<char*>(std::memchr(text, 'e', size))) {
    int own = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), text + size, own);
    exponent += own;
    size = static_cast<std::size_t>(e - text);
  }
  size += static_cast<std::size_t>(std::snprintf(text + size, 8, "e%d", exponent));
  return TryTextToValue({text, size}, ".", value);
}

// How far the point of each entry of a pair moves for the options (pair checked, 1 to 6).
int FirstShift(int pair, unsigned options) {
  return pair == 1 && (options & IDCALC_KG_PER_KG) ? 3 : 0;
}
int SecondShift(int pair, unsigned options) {
  if (pair == 3 && (options & IDCALC_RH_FRACTION)) return 2;
  if (pair == 4 && (options & IDCALC_KG_PER_KG)) return 3;
  return 0;
}

// The values of a state: its six fields (no dew point for dry air) at its pressure (Pa).
struct Values {
  Fixed4 t, d, I, F, wetBulb, dewPoint;
  bool hasDewPoint;
  Fixed4 pressure;
};

Values ValuesOf(const ModelState& s) {
  return {s[StateField::AirTemp],  s[StateField::Moisture], s[StateField::Enthalpy],
          s[StateField::Humidity], s[StateField::WetBulb],  s[StateField::DewPoint],
          s.hasDewPoint,           s[StateField::Pressure]};
}

// The model on a pair of stored entries at the barometric value of `entered`, on a fresh state.
bool RunStored(Model model, const AirState& entered, int pair, Fixed4 first, Fixed4 second,
               ModelState& out, CalcFault& fault) {
  AirState s;
  s.inputType = pair;
  s.barInput = entered.barInput;
  s.*kFirstEntry[pair - 1] = first;
  s.*kSecondEntry[pair - 1] = second;
  return model->calculate(s, pair, false, out, fault);
}

void SetValues(idcalc_result& result, Model model, const Values& r, unsigned options) {
  result.t = ToDouble(r.t);
  result.d = ToDouble(r.d, options & IDCALC_KG_PER_KG ? 7 : 4);
  result.I = ToDouble(r.I);
  result.F = ToDouble(r.F, options & IDCALC_RH_FRACTION ? 6 : 4);
  result.flags = 0;
  result.wet_bulb = ToDouble(r.wetBulb);
  if (!Gives(model, r.wetBulb, r.t)) {
    result.wet_bulb = kNaN;
    result.flags |= IDCALC_NO_WET_BULB;
  }
  result.dew_point = ToDouble(r.dewPoint);
  if (!r.hasDewPoint) {
    result.dew_point = kNaN;
    result.flags |= IDCALC_DRY_AIR;
  } else if (!Gives(model, r.dewPoint, r.t)) {
    result.dew_point = kNaN;
    result.flags |= IDCALC_NO_DEW_POINT;
  }
  // ASHRAE Handbook—Fundamentals 2017 (SI), chapter 1, on the state's t and d and the pressure.
  // In binary64: derived values, each within a few units in the last place of its own.
  const double W = static_cast<double>(r.d.raw) / 1e7;
  const double T = static_cast<double>(r.t.raw) / 1e4 + 273.15;
  const double p = static_cast<double>(r.pressure.raw) / 1e4;
  const double v = 287.042 * T * (1 + 1.607858 * W) / p;  // eq. 26, m³/kg dry air
  const double perVolume = 1 / v;
  result.vapour_pressure = p * W / (0.621945 + W);  // eq. 20
  result.specific_volume = v;
  result.density = (1 + W) * perVolume;             // eq. 11
  result.absolute_humidity = 1000 * W * perVolume;  // eq. 9, g/m³
  result.fault = IDCALC_OK;
  result.message = nullptr;
}

// The start of a case: the pair, then the three conversions in order (the first entry that is
// no number names the error), the pressure's range, then the entries stored on the fresh state
// `s` as the request stores them (the pair (t, dew point) as (t, F), whose fields take any two
// numbers). Returns false with the failure in `result`.
bool EnterCase(unsigned options, int pair, double first, double second, double pressure,
               AirState& s, idcalc_result& result) {
  if (pair < IDCALC_PAIR_D_H || pair > IDCALC_PAIR_T_TDP) {
    Fail(result, FaultCode::Pair, options);
    return false;
  }
  const double entries[3] = {first, second, pressure};
  const int shifts[3] = {FirstShift(pair, options), SecondShift(pair, options), 0};
  long double values[3];
  for (int i = 0; i < 3; ++i)
    if (!TryEntry(entries[i], shifts[i], values[i])) {
      SetFailure(result, IDCALC_FAULT_CONVERSION, options);
      result.message = ConversionText(entries[i], options);
      return false;
    }
  const bool mmHg = (options & IDCALC_PRESSURE_MMHG) != 0;
  if (mmHg ? !(pressure >= kLowestMmHg && pressure <= kHighestMmHg)
           : !(pressure >= kLowestPa && pressure <= kHighestPa)) {
    Fail(result, mmHg ? FaultCode::PressureRangeMmHg : FaultCode::PressureRangePa, options);
    return false;
  }
  const int entered = pair == IDCALC_PAIR_T_TDP ? kTempHumidity : pair;
  s.inputType = entered;
  CalcFault fault;
  if (TryEnterValues(s, entered, values[0], values[1], values[2], fault)) return true;
  Fail(result, fault, options);
  return false;
}

// The pair (t, dew point) after its stores: d is the model's saturated d at the dew point, then
// (t, d) is the case.
void CalculateDewPointPair(Model model, unsigned options, const AirState& s,
                           idcalc_result& result) {
  const Fixed4 t = s.airTemp, dewPoint = s.humidity;
  if (dewPoint.raw > t.raw) return Fail(result, FaultCode::DewPointAboveTemp, options);
  CalcFault fault;
  ModelState out;
  if (!RunStored(model, s, kTempHumidity, dewPoint, Fixed4{kSaturatedRaw}, out, fault))
    return Fail(result, fault, options);
  const Fixed4 d = out[StateField::Moisture];
  if (!RunStored(model, s, kTempMoisture, t, d, out, fault)) {
    // A dew point at or just below t gives a d that its rounding may put a hair beyond
    // saturation: the state is then the saturated one.
    if (FaultCodeOf(fault) != FaultCode::BeyondSaturation ||
        !RunStored(model, s, kTempHumidity, t, Fixed4{kSaturatedRaw}, out, fault))
      return Fail(result, fault, options);
  }
  SetValues(result, model, ValuesOf(out), options);
}

// One whole case.
void CalculateCase(Model model, unsigned options, int pair, double first, double second,
                   double pressure, idcalc_result& result) {
  AirState s;
  if (!EnterCase(options, pair, first, second, pressure, s, result)) return;
  if (pair == IDCALC_PAIR_T_TDP) return CalculateDewPointPair(model, options, s, result);
  CalcFault fault;
  ModelState out;
  if (!model->calculate(s, pair, false, out, fault)) return Fail(result, fault, options);
  SetValues(result, model, ValuesOf(out), options);
}

}  // namespace

const char* FaultBoxText(int fault, bool russian) {
  // Built once: every text of the catalogue as the error box shows it.
  static const auto texts = [] {
    std::array<std::array<std::string, kLastFaultCode + 1>, 2> t;
    for (const FaultEntry& e : FaultCatalogue()) {
      t[0][static_cast<std::size_t>(e.code)] = ErrorBoxText(e.english);
      t[1][static_cast<std::size_t>(e.code)] = ErrorBoxText(e.russian);
    }
    return t;
  }();
  if (fault <= 0 || fault > kLastFaultCode) return nullptr;
  return texts[russian][static_cast<std::size_t>(fault)].c_str();
}

void SetFailure(idcalc_result& result, int fault, unsigned options) {
  result.t = result.d = result.I = result.F = result.wet_bulb = result.dew_point = kNaN;
  result.vapour_pressure = result.density = result.specific_volume = result.absolute_humidity =
      kNaN;
  result.fault = fault;
  result.flags = 0;
  result.message = FaultBoxText(fault, Russian(options));
}

std::size_t CalculateBlock(int model, unsigned options, std::size_t n, const int* pair,
                           const double* first, const double* second, const double* pressure,
                           idcalc_result* out) {
  // The C library numbers the models in the registry's order.
  const std::optional<Model> found = ModelByNumber(model);
  if (!found) {
    for (std::size_t i = 0; i < n; ++i) SetFailure(out[i], IDCALC_FAULT_MODEL, options);
    return n;
  }
  const Model m = *found;
  std::size_t failed = 0;
  if (m->calculateMany == nullptr) {
    for (std::size_t i = 0; i < n; ++i) {
      CalculateCase(m, options, pair[i], first[i], second[i], pressure[i], out[i]);
      failed += out[i].fault != IDCALC_OK;
    }
    return failed;
  }
  // A model that calculates many at once: each case entered as CalculateCase enters it, the
  // stored pairs calculated together a block at a time (the (t, dew point) pair on its own).
  constexpr std::size_t kMany = 64;
  StoredPair pairs[kMany];
  ModelState states[kMany];
  bool ok[kMany];
  CalcFault faults[kMany];
  std::size_t where[kMany];  // the result of each stored pair
  for (std::size_t start = 0; start < n; start += kMany) {
    const std::size_t end = std::min(n, start + kMany);
    std::size_t stored = 0;
    for (std::size_t i = start; i < end; ++i) {
      AirState s;
      if (!EnterCase(options, pair[i], first[i], second[i], pressure[i], s, out[i])) continue;
      if (pair[i] == IDCALC_PAIR_T_TDP) {
        CalculateDewPointPair(m, options, s, out[i]);
        continue;
      }
      pairs[stored] = {pair[i], s.*kFirstEntry[pair[i] - 1], s.*kSecondEntry[pair[i] - 1],
                       s.barInput};
      where[stored++] = i;
    }
    m->calculateMany(pairs, stored, states, ok, faults);
    for (std::size_t j = 0; j < stored; ++j) {
      if (ok[j])
        SetValues(out[where[j]], m, ValuesOf(states[j]), options);
      else
        Fail(out[where[j]], faults[j], options);
    }
    for (std::size_t i = start; i < end; ++i) failed += out[i].fault != IDCALC_OK;
  }
  return failed;
}

}  // namespace idcalc::lib
