// The physical model's calculation of a state from each input pair, its refusals and its stores.
#include "core/ashrae.h"

#include <cstdint>

#include "core/air_state.h"
#include "core/ashrae_fast.h"
#include "core/ashrae_formulas.h"
#include "core/ashrae_solve.h"
#include "core/constants.h"
#include "core/extended.h"

namespace idcalc::ashrae {
namespace {

using Int128 = __int128;

// Fixed4 raws of the temperature range and of 100 %.
constexpr std::int64_t kLowestTempRaw = -1000000;
constexpr std::int64_t kHighestTempRaw = 1000000;
constexpr std::int64_t kFullHumidityRaw = 1000000;

long double ValueOf(Fixed4 f) {
  return static_cast<long double>(f.raw) / 10000;
}

bool Refuse(CalcFault& fault, std::string_view message) {
  fault = {FaultKind::OutOfDiagram, message};
  return false;
}

bool InRange(Fixed4 t) {
  return t.raw >= kLowestTempRaw && t.raw <= kHighestTempRaw;
}

// The state as the formulas hold it, before its stores.
struct Air {
  long double t = 0;
  long double W = 0;   // kg/kg
  long double h = 0;   // kJ/kg
  long double pw = 0;  // Pa
  LnSaturation sat{};  // ln pws at t
  long double pws = 0;
  long double humidity = 0;  // %
  long double dewPoint = 0;
  long double wetBulb = 0;
};

// A value rational in the entries, num / den with den > 0 (den 0: not known so).
struct Ratio {
  Int128 num = 0;
  Int128 den = 0;
};

Int128 Times(Int128 a, Int128 b, bool& fits) {
  Int128 product = 0;
  fits = fits && !__builtin_mul_overflow(a, b, &product);
  return product;
}

// [dst] := the Fixed4 nearest to the ratio, ties to even, exactly; false (dst unchanged) when the
// ratio is unknown or its quotient leaves the 64-bit range.
bool StoreRatio(Fixed4& dst, Ratio q) {
  if (q.den <= 0) return false;
  Int128 quotient = q.num / q.den, rest = q.num % q.den;
  if (rest < 0) {
    rest += q.den;
    --quotient;
  }
  if (rest > q.den - rest || (rest == q.den - rest && (quotient & 1))) ++quotient;
  if (quotient < INT64_MIN || quotient > INT64_MAX) return false;
  dst.raw = static_cast<std::int64_t>(quotient);
  return true;
}

// Where W = a / b is rational in the entries (input types 1, 2 and 4, and dry air), so are t of
// type 1, d of type 2, h and pw. Entries of round numbers often put them exactly on a tie of the
// fourth decimal (dry air at 21.375 °C has h = 21.50325), where the extended value may round
// either way: a value that close to a tie is rounded again, exactly, from its ratio.
//   h·10⁴ = (1006·t·b + 10·a·(2501·10⁶ + 186·t)) / (1000·b), t the raw of t (eq. 30);
//   pw·10⁴ = P·a·10⁶ / (621945·b + 10⁶·a), P the raw of p (eq. 20).
constexpr long double kTieMargin = 1e-12L;  // relative; the extended values err by ~1e-18

bool NearTie(long double value) {
  return NearRoundingTie(value, kTieMargin * (1 + fabsl(value)));
}

void StoreRationalValues(const Air& air, std::int64_t tRaw, Ratio w, std::int64_t pRaw,
                         bool enthalpy, State& out) {
  bool fits = true;
  if (enthalpy && NearTie(air.h)) {
    const Ratio h{Times(Int128{1006} * tRaw, w.den, fits) +
                      Times(10 * w.num, Int128{2501000000} + Int128{186} * tRaw, fits),
                  Times(1000, w.den, fits)};
    if (fits) StoreRatio(out.enthalpy, h);
  }
  if (NearTie(air.pw)) {
    const Ratio pw{Times(Times(pRaw, w.num, fits), 1000000, fits),
                   Times(621945, w.den, fits) + Times(1000000, w.num, fits)};
    if (fits) StoreRatio(out.vapourPressure, pw);
  }
}

bool Store(Fixed4& dst, long double value, CalcFault& fault) {
  if (TryStore(dst, Ext(value) * 10000)) return true;
  fault = threadFault;
  return false;
}

// d and I grow without bound as pw nears p: a value beyond the Fixed4 range is refused by name.
bool StoreOrRefuse(Fixed4& dst, long double value, std::string_view message, CalcFault& fault) {
  return TryStore(dst, Ext(value) * 10000) || Refuse(fault, message);
}

// Saturation at air.t, then the refusal of a state beyond it.
bool Saturate(Air& air, CalcFault& fault) {
  air.sat = LnPws(air.t);
  air.pws = Exp(air.sat.ln);
  if (air.pw > air.pws) return Refuse(fault, kModelBeyondSaturationMessage);
  return true;
}

// F, the dew point and (unless entered) the wet bulb of an unsaturated or saturated state, and
// every store of the state but its entries (the input type's two fields).
// Whether the wet bulb of air at t and W lies certainly above the lowest one the model gives
// (−100.0001 °C): the psychrometer residual there (eq. 35) is negative.
bool WetBulbAboveFloor(long double t, long double W, long double p) {
  static const long double floorPws = Exp(LnPws(kLowestTemp - 0.0001L).ln);
  if (!(floorPws < p)) return false;
  const long double ws = HumidityRatio(floorPws, p);
  const Psychrometer e = PsychrometerTerms(t, kLowestTemp - 0.0001L, ws);
  return e.numerator - W * e.denominator < -1e-9L * (1 + fabsl(t));
}

bool Complete(Air& air, long double p, long double lnPw, int inputType, Values values, State& out,
              CalcFault& fault) {
  const bool wetBulbEntered = inputType == 5;
  air.humidity = air.pw >= air.pws ? 100 : 100 * air.pw / air.pws;
  // The plane alone: the dew point and wet bulb are solved only to refuse what the whole
  // calculation refuses, where the wet bulb may lie below the model's range.
  const bool plane =
      values == Values::Plane && (wetBulbEntered || WetBulbAboveFloor(air.t, air.W, p));
  out.hasDewPoint = !plane && air.pw > 0 && SolveDewPoint(lnPw, air.t, air.sat, air.dewPoint);
  if (!wetBulbEntered && !plane &&
      !SolveWetBulb(air.t, air.W, p, air.sat, air.pws,
                    out.hasDewPoint ? air.dewPoint : kWetBulbFloor, air.wetBulb))
    return Refuse(fault, kModelWetBulbRangeMessage);
  if (values == Values::Plane) {
    out.hasDewPoint = false;
    air.dewPoint = air.wetBulb = 0;
  }
  return (inputType != 1 || Store(out.airTemp, air.t, fault)) &&
         (inputType == 1 || inputType == 4 ||
          StoreOrRefuse(out.moisture, 1000 * air.W, kModelMoistureTooLargeMessage, fault)) &&
         (inputType <= 2 ||
          StoreOrRefuse(out.enthalpy, air.h, kModelEnthalpyTooLargeMessage, fault)) &&
         (inputType == 3 || Store(out.humidity, air.humidity, fault)) &&
         (wetBulbEntered || Store(out.wetBulb, air.wetBulb, fault)) &&
         (!out.hasDewPoint || Store(out.dewPoint, air.dewPoint, fault)) &&
         Store(out.satPressure, air.pws, fault) && Store(out.vapourPressure, air.pw, fault);
}

// Input type 1 beyond saturation: the fog isotherm through (W, h), with liquid water.
bool CompleteFog(Air& air, long double p, State& out, CalcFault& fault) {
  long double top = 0;  // where Ws(top) = W, or the top of the range
  SolveDewPoint(Ln(air.pw), kHighestTemp, LnPws(kHighestTemp), top);
  if (FogResidual(air.W, air.h, p, top) < 0) return Refuse(fault, kModelTempRangeMessage);
  const long double t = SolveFogTemp(air.W, air.h, p, air.t, top);
  const long double pws = Exp(LnPws(t).ln);
  out.fog = true;
  out.humidity = {kFullHumidityRaw};
  return Store(out.airTemp, t, fault) && Store(out.wetBulb, t, fault) &&
         Store(out.dewPoint, t, fault) && Store(out.satPressure, pws, fault) &&
         Store(out.vapourPressure, pws, fault);
}

// The start of every calculation: out cleared but for the entered pressure, the input type and the
// pressure checked, the pressure in pascals stored.
bool Begin(int inputType, Fixed4 barInput, State& out, CalcFault& fault) {
  out = State{};
  out.barInput = barInput;
  if (!IsInputType(inputType)) {
    fault = FaultOf(FaultKind::Invalid);
    return false;
  }
  // 1200 and more is taken as pascals, anything less as millimetres of mercury.
  if (barInput.raw <= 0) return Refuse(fault, kModelPressureMessage);
  if (barInput.raw >= 12000000)
    out.pressure = barInput;
  else if (!TryStore(out.pressure, Ext(kPaPerMmHg) * barInput)) {
    fault = threadFault;
    return false;
  }
  if (out.pressure.raw <= 0) return Refuse(fault, kModelPressureMessage);
  return true;
}

// The fast path's result as the state, where it vouches for every digit.
bool TakeFast(const fast::Result& r, State& out) {
  if (!r.ok) return false;
  out.airTemp = {r.airTemp};
  out.moisture = {r.moisture};
  out.enthalpy = {r.enthalpy};
  out.humidity = {r.humidity};
  out.wetBulb = {r.wetBulb};
  out.dewPoint = {r.dewPoint};
  out.satPressure = {r.satPressure};
  out.vapourPressure = {r.vapourPressure};
  out.hasDewPoint = r.hasDewPoint;
  return true;
}

// The calculation in extended precision, after Begin.
bool Extended(int inputType, Fixed4 first, Fixed4 second, State& out, CalcFault& fault,
              bool allowFog, Values values) {
  const long double p = ValueOf(out.pressure);

  Air air;
  long double lnPw = 0;
  Ratio moist;      // W, where rational in the entries
  Ratio exactTemp;  // t·10⁴ of input type 1
  switch (inputType) {
    case 1:  // d and I
      if (first.raw < 0) return Refuse(fault, kModelMoistureNegativeMessage);
      out.moisture = first;
      out.enthalpy = second;
      air.W = ValueOf(first) / 1000;
      air.h = ValueOf(second);
      {
        // Eq. 30 solved for t on the raws: t = (10⁵·I − 250100·d) / (1006·10⁶ + 186·d), exact
        // in 128-bit integers, so that the range is decided exactly and t rounded once.
        const Int128 numerator = Int128{100000} * second.raw - Int128{250100} * first.raw;
        const Int128 denominator = Int128{1006000000} + Int128{186} * first.raw;
        if (numerator < -100 * denominator || numerator > 100 * denominator)
          return Refuse(fault, kModelTempRangeMessage);
        air.t = static_cast<long double>(numerator) / static_cast<long double>(denominator);
        exactTemp = {numerator * 10000, denominator};
        moist = {first.raw, 10000000};
      }
      air.pw = VapourPressure(air.W, p);
      if (allowFog) {
        air.sat = LnPws(air.t);
        air.pws = Exp(air.sat.ln);
        if (air.pw > air.pws) return CompleteFog(air, p, out, fault);
      } else if (!Saturate(air, fault)) {
        return false;
      }
      break;
    case 2:  // t and I
      if (!InRange(first)) return Refuse(fault, kModelTempRangeMessage);
      out.airTemp = first;
      out.enthalpy = second;
      air.t = ValueOf(first);
      air.h = ValueOf(second);
      {
        // Eq. 30 solved for W on the raws: W = (1000·I − 1006·t) / (2501·10⁷ + 1860·t), its sign
        // exact in 128-bit integers (dry air at I = 1.006·t is dry air, not a refusal).
        const Int128 numerator = Int128{1000} * second.raw - Int128{1006} * first.raw;
        if (numerator < 0) return Refuse(fault, kModelMoistureNegativeMessage);
        const Int128 denominator = Int128{25010000000} + Int128{1860} * first.raw;
        air.W = static_cast<long double>(numerator) / static_cast<long double>(denominator);
        moist = {numerator, denominator};
      }
      air.pw = VapourPressure(air.W, p);
      if (!Saturate(air, fault)) return false;
      break;
    case 3:  // t and F
      if (!InRange(first)) return Refuse(fault, kModelTempRangeMessage);
      if (second.raw < 0) return Refuse(fault, kModelHumidityNegativeMessage);
      if (second.raw > kFullHumidityRaw) return Refuse(fault, kModelHumidityAbove100Message);
      out.airTemp = first;
      out.humidity = second;
      air.t = ValueOf(first);
      air.sat = LnPws(air.t);
      air.pws = Exp(air.sat.ln);
      {
        const long double fraction = static_cast<long double>(second.raw) / kFullHumidityRaw;
        air.pw = air.pws * fraction;
        if (!(air.pw < p)) return Refuse(fault, kModelVapourPressureMessage);
        if (air.pw > 0) lnPw = air.sat.ln + Ln(fraction);
      }
      air.W = HumidityRatio(air.pw, p);
      air.h = Enthalpy(air.t, air.W);
      break;
    case 4:  // t and d
      if (!InRange(first)) return Refuse(fault, kModelTempRangeMessage);
      if (second.raw < 0) return Refuse(fault, kModelMoistureNegativeMessage);
      out.airTemp = first;
      out.moisture = second;
      air.t = ValueOf(first);
      air.W = ValueOf(second) / 1000;
      moist = {second.raw, 10000000};
      air.h = Enthalpy(air.t, air.W);
      air.pw = VapourPressure(air.W, p);
      if (!Saturate(air, fault)) return false;
      break;
    case 5: {  // t and the wet bulb
      if (!InRange(first)) return Refuse(fault, kModelTempRangeMessage);
      if (second.raw > first.raw) return Refuse(fault, kModelWetBulbAboveTempMessage);
      if (second.raw < kLowestTempRaw) return Refuse(fault, kModelWetBulbRangeMessage);
      out.airTemp = first;
      out.wetBulb = second;
      air.t = ValueOf(first);
      const long double tWet = ValueOf(second);
      const LnSaturation wetSat = LnPws(tWet);
      const long double wetPws = Exp(wetSat.ln);
      if (!(wetPws < p)) return Refuse(fault, kModelWetBulbPressureMessage);
      const long double wetWs = HumidityRatio(wetPws, p);
      if (second.raw == first.raw) {  // saturated: W = Ws(t)
        air.W = wetWs;
        air.pw = wetPws;
        air.sat = wetSat;
        air.pws = wetPws;
        lnPw = wetSat.ln;
      } else {
        const Psychrometer e = PsychrometerTerms(air.t, tWet, wetWs);
        air.W = e.numerator / e.denominator;
        if (air.W < 0) return Refuse(fault, kModelMoistureNegativeMessage);
        air.pw = VapourPressure(air.W, p);
        air.sat = LnPws(air.t);
        air.pws = Exp(air.sat.ln);  // pw ≤ pws(t) as t* ≤ t; F is kept at 100 at most
      }
      air.h = Enthalpy(air.t, air.W);
      break;
    }
  }
  if (!(air.pw < p)) return Refuse(fault, kModelVapourPressureMessage);
  if (air.pw > 0 && lnPw == 0) lnPw = Ln(air.pw);
  if (!Complete(air, p, lnPw, inputType, values, out, fault)) return false;
  if (inputType == 3 && second.raw == 0) moist = {0, 1};
  if (moist.den > 0) {
    if (NearTie(air.t)) StoreRatio(out.airTemp, exactTemp);
    if (inputType == 2 && NearTie(1000 * air.W)) {
      bool fits = true;
      const Int128 num = Times(moist.num, 10000000, fits);
      if (fits) StoreRatio(out.moisture, {num, moist.den});
    }
    StoreRationalValues(air, first.raw, moist, out.pressure.raw, inputType >= 3, out);
  }
  return true;
}

}  // namespace

bool TryCalculate(int inputType, Fixed4 first, Fixed4 second, Fixed4 barInput, State& out,
                  CalcFault& fault, bool allowFog, Values values) {
  if (!Begin(inputType, barInput, out, fault)) return false;
  fast::Result r;
  fast::Calculate({first.raw, second.raw, out.pressure.raw, inputType}, r, values == Values::Plane);
  return TakeFast(r, out) || Extended(inputType, first, second, out, fault, allowFog, values);
}

bool TryCalculateExtended(int inputType, Fixed4 first, Fixed4 second, Fixed4 barInput, State& out,
                          CalcFault& fault, bool allowFog, Values values) {
  return Begin(inputType, barInput, out, fault) &&
         Extended(inputType, first, second, out, fault, allowFog, values);
}

void TryCalculateMany(const Request* requests, std::size_t count, Outcome* outcomes) {
  constexpr std::size_t kBlock = 64;
  fast::Case cases[kBlock];
  fast::Result results[kBlock];
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t n = count - start < kBlock ? count - start : kBlock;
    const Request* const in = requests + start;
    Outcome* const out = outcomes + start;
    for (std::size_t i = 0; i < n; ++i) {
      out[i].ok = Begin(in[i].inputType, in[i].barInput, out[i].state, out[i].fault);
      // A case refused already goes through the kernel as an ordinary one, its result unused.
      cases[i] = out[i].ok ? fast::Case{in[i].first.raw, in[i].second.raw,
                                        out[i].state.pressure.raw, in[i].inputType}
                           : fast::Case{200000, 500000, 1013250000, 3};
    }
    fast::CalculateMany(cases, n, results);
    for (std::size_t i = 0; i < n; ++i)
      if (out[i].ok && !TakeFast(results[i], out[i].state))
        out[i].ok = Extended(in[i].inputType, in[i].first, in[i].second, out[i].state, out[i].fault,
                             false, Values::All);
  }
}

}  // namespace idcalc::ashrae
