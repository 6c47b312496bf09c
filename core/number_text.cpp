// Number text to extended value and Fixed4 to text, both with the one decimal separator setting.
//
// A number text: blanks (spaces only), an optional sign, integer digits, optionally the separator
// and fraction digits (at least one digit or the separator), optionally "E"/"e" with an optional
// sign and digits, then blanks. All digits accumulate into one extended M; M is then scaled by
// the power of ten in three steps, each with the nearest extended power and each rounded.
#include "core/number_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/bulk_number_text.h"
#include "core/errors.h"
#include "core/pow10_table.h"
#include "core/unicode.h"

namespace idcalc {
namespace {

struct Separator {
  char bytes[4] = {'.'};
  std::size_t size = 1;
  std::string_view view() const { return {bytes, size}; }
};
Separator separator;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool Beyond(long double v) {
  return v > __LDBL_MAX__ || v < -__LDBL_MAX__;
}

// M := M × 10 + digit, each step rounded to extended, as two accumulators. Below 2^64 every step
// is exact, so texts of up to 19 digits gather M in an integer, without the x87 unit and without
// a check per digit (Read counts them after); a longer text is read again with every step in
// extended and checked against the range. Both give the same M wherever it stays below 2^64.
constexpr std::ptrdiff_t kExactDigits = 19;  // 10^19 - 1 < 2^64

struct ExactMantissa {
  std::uint64_t m = 0;
  bool tooLong = false;
  bool Add(char digit) {
    m = m * 10 + static_cast<unsigned>(digit - '0');  // wraps past 19 digits: Fits refuses them
    return true;
  }
  bool Fits(std::ptrdiff_t digits) { return digits <= kExactDigits || (tooLong = true, false); }
  long double value() const { return static_cast<long double>(m); }
};

struct WideMantissa {
  long double m = 0;
  bool Add(char digit) {
    m = m * 10;
    if (Beyond(m)) return false;
    m = m + (digit - '0');
    return !Beyond(m);
  }
  bool Fits(std::ptrdiff_t) { return true; }
  long double value() const { return m; }
};

// Length of the UTF-8 character that starts with `lead`; 1 for a byte that cannot start one.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// "00" to "99": the digits are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes n in decimal digits ("0" for 0) and returns the end.
char* WriteDecimal(char* p, std::uint64_t n) {
  if (n < 10) {  // most results have one or two
    *p = static_cast<char>('0' + n);
    return p + 1;
  }
  if (n < 100) {
    std::memcpy(p, kDigitPairs + 2 * n, 2);
    return p + 2;
  }
  int count = 3;
  for (std::uint64_t bound = 1000; count < 20 && n >= bound; bound *= 10) ++count;
  char* q = p + count;
  for (; n >= 100; n /= 100) {
    q -= 2;
    std::memcpy(q, kDigitPairs + 2 * (n % 100), 2);
  }
  if (n >= 10)
    std::memcpy(q - 2, kDigitPairs + 2 * n, 2);
  else
    q[-1] = static_cast<char>('0' + n);
  return p + count;
}

}  // namespace

void SetDecimalSeparator(std::string_view character) {
  if (character.empty()) {
    separator = Separator{};
    return;
  }
  std::size_t n = Utf8Length(static_cast<unsigned char>(character[0]));
  if (n > character.size()) n = 1;
  std::memcpy(separator.bytes, character.data(), n);
  separator.size = n;
}

std::string_view DecimalSeparator() {
  return separator.view();
}

std::string_view DecimalSeparatorProblem(std::string_view character) {
  constexpr std::string_view kNotOne = "not one UTF-8 character";
  if (character.empty()) return kNotOne;
  const auto* b = reinterpret_cast<const unsigned char*>(character.data());
  const Utf8Sequence sequence = Utf8At(b, b + character.size());
  if (!sequence.wellFormed || sequence.length != character.size()) return kNotOne;
  const char32_t c = sequence.code;

  if (c >= '0' && c <= '9') return "a digit";
  if (c == '+' || c == '-') return "a sign";
  if (c == 'e' || c == 'E') return "the exponent letter";
  if (c == ';') return "the batch field separator";
  if (IsControlCharacter(c)) return "a control character";
  if (IsBlankCharacter(c)) return "a blank";
  // Invisible, or joined to the digit before it: 25.5 would show as "255".
  if (IsFormatCharacter(c)) return "a format character";
  if (IsCombiningMark(c)) return "a combining character";
  return {};
}

namespace {

template <typename Mantissa>
bool Read(std::string_view text, std::string_view sep, Mantissa& mantissa, long double& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;

  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  bool digits = false;
  const char* const integerStart = p;
  for (; p != end && IsDigit(*p); ++p, digits = true)
    if (!mantissa.Add(*p)) return false;
  const std::ptrdiff_t integerDigits = p - integerStart;

  std::int64_t fractionDigits = 0;
  const bool atSeparator = sep.size() == 1
                               ? p != end && *p == sep[0]
                               : !sep.empty() && static_cast<std::size_t>(end - p) >= sep.size() &&
                                     std::memcmp(p, sep.data(), sep.size()) == 0;
  if (atSeparator) {
    p += sep.size();
    digits = true;
    for (; p != end && IsDigit(*p); ++p, ++fractionDigits)
      if (!mantissa.Add(*p)) return false;
  }
  if (!mantissa.Fits(integerDigits + fractionDigits)) return false;
  if (!digits) return false;

  std::int64_t exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    // Reading stops at 500, so at most four digits are taken and a fifth is left over.
    for (; p != end && IsDigit(*p) && exponent < 500; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;
  }

  while (p != end && *p == ' ') ++p;
  if (p != end) return false;

  long double m = mantissa.value();
  const std::int64_t n = exponent - fractionDigits;
  const std::uint64_t a = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  if (a < 32) {
    // The usual case: only the first step can differ from 1.
    if (a != 0) {
      m = n > 0 ? m * pow10::kUnits[a] : m / pow10::kUnits[a];
      if (Beyond(m)) return false;
    }
  } else if (n < 0 && a >= 5120) {
    m = 0;
  } else {
    // n <= 4999, so every index below is inside its table.
    const long double steps[3] = {pow10::kUnits[a % 32],
                                  (a / 32) % 16 ? pow10::kThirtyTwos[(a / 32) % 16] : 1.0L,
                                  a / 512 ? pow10::kFiveTwelves[a / 512] : 1.0L};
    for (const long double step : steps) {
      if (step == 1.0L) continue;
      m = n > 0 ? m * step : m / step;
      if (Beyond(m)) return false;
    }
  }
  value = negative ? -m : m;
  return true;
}

}  // namespace

bool TryTextToValue(std::string_view text, std::string_view sep, long double& value) {
  ExactMantissa exact;
  if (Read(text, sep, exact, value)) return true;
  if (!exact.tooLong) return false;
  WideMantissa wide;
  return Read(text, sep, wide, value);
}

long double TextToValue(std::string_view text) {
  long double value;
  if (!TryTextToValue(text, separator.view(), value)) RaiseConversionError(text);
  return value;
}

std::size_t Fixed4ToText(Fixed4 v, std::string_view sep, char* out) {
  char* p = out;
  std::uint64_t magnitude = static_cast<std::uint64_t>(v.raw);
  if (v.raw < 0) {
    *p++ = '-';
    magnitude = 0 - magnitude;
  }
  p = WriteDecimal(p, magnitude / 10000);

  const unsigned fraction = static_cast<unsigned>(magnitude % 10000);
  if (fraction != 0) {
    if (sep.size() == 1)
      *p++ = sep[0];
    else {
      std::memcpy(p, sep.data(), sep.size());
      p += sep.size();
    }
    // All four digits, then only up to the last one that is not 0.
    const unsigned high = fraction / 100, low = fraction % 100;
    std::memcpy(p, kDigitPairs + 2 * high, 2);
    std::memcpy(p + 2, kDigitPairs + 2 * low, 2);
    p += low != 0 ? (low % 10 != 0 ? 4 : 3) : (high % 10 != 0 ? 2 : 1);
  }
  return static_cast<std::size_t>(p - out);
}

char* bulk::WriteLongDecimal(char* p, std::uint64_t n) {
  return idcalc::WriteDecimal(p, n);
}

std::string Fixed4ToText(Fixed4 v) {
  char buffer[kMaxFixed4Text];
  return std::string(buffer, Fixed4ToText(v, separator.view(), buffer));
}

}  // namespace idcalc
