// Fuzz target: the number-text conversions. The first byte picks the decimal separator ('0' to
// '4' for the five of kSeparators, any byte modulo 5); the rest is read as a number text, and its
// first eight bytes as the raw value of a Fixed4 written out and read back.
//
// Properties: a text is accepted exactly when it follows the grammar (save texts beyond the
// extended range); a rejected text leaves the value untouched and raises the conversion message
// naming it; short texts convert correctly rounded (as strtold), long ones within a few units in
// the last place; every Fixed4 text has the exact form and reads back to its raw value. The bulk
// forms the batch uses agree: a text the plain-number reader takes whole converts to the same
// value, and WriteFixed4 writes Fixed4ToText's text.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/bulk_number_text.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "tests/fuzz/check.h"

namespace idcalc::fuzz {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The grammar, read straight from its definition: blanks, sign, digits, separator and digits,
// exponent whose reading stops once its value reaches 500, blanks.
struct Reading {
  bool valid = false;
  bool negative = false;
  std::string digits;  // integer and fraction digits as typed
  std::int64_t n = 0;  // exponent minus the number of fraction digits
};

Reading Read(std::string_view t, std::string_view sep) {
  Reading r;
  std::size_t i = t.find_first_not_of(' ');
  if (i == std::string_view::npos) return r;
  if (t[i] == '+' || t[i] == '-') r.negative = t[i++] == '-';
  bool number = false;
  for (; i < t.size() && IsDigit(t[i]); ++i, number = true) r.digits += t[i];
  std::int64_t fraction = 0;
  if (t.substr(i).starts_with(sep)) {
    number = true;
    for (i += sep.size(); i < t.size() && IsDigit(t[i]); ++i, ++fraction) r.digits += t[i];
  }
  if (!number) return r;
  std::int64_t exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    bool negative = false;
    if (++i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    while (i < t.size() && IsDigit(t[i]) && exponent < 500) exponent = exponent * 10 + t[i++] - '0';
    if (negative) exponent = -exponent;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  r.valid = i == t.size();
  r.n = exponent - fraction;
  return r;
}

// The plain-number reader, run on the text followed by a line feed and padding as in a batch.
void CheckPlainReading(std::string_view text, std::string_view sep, bool accepted,
                       long double value) {
  std::string line(text);
  line += '\n';
  line.append(kReadPadding, '7');  // digits past the end must not be read as the number's
  long double plain = 0;
  const char* q = ReadPlainNumber(line.data(), DecimalBytes::Of(sep), plain);
  if (q != line.data() + text.size()) return;  // not taken, or not whole
  Check(accepted, "the plain-number reader took a text the grammar refuses", text);
  Check(std::memcmp(&plain, &value, 10) == 0, "the plain-number reader gave another value", text);
}

void CheckText(std::string_view text, std::string_view sep) {
  const Reading r = Read(text, sep);
  const long double untouched = 7.25L;
  long double value = untouched;
  const bool accepted = TryTextToValue(text, sep, value);
  CheckPlainReading(text, sep, accepted, value);
  if (!accepted) {
    Check(std::memcmp(&value, &untouched, 10) == 0, "a rejected text changed the value");
    try {
      TextToValue(text);
      Fail("TextToValue accepted what TryTextToValue rejected");
    } catch (const CalcError& e) {
      Check(e.kind() == FaultKind::Conversion, "rejection raised another fault kind");
      Check(e.message() == ConversionMessage(text), "wrong conversion message", e.message());
    }
  } else {
    Check(std::isfinite(value), "an accepted text gave a value that is not finite");
    const long double again = TextToValue(text);
    Check(std::memcmp(&value, &again, 10) == 0, "the two conversions disagree");
  }
  if (!r.valid) {
    Check(!accepted, "a text outside the grammar was accepted");
    return;
  }

  // Significant digits D and decimal magnitude: the value lies in [10^(D-1+n), 10^(D+n)).
  const std::size_t first = r.digits.find_first_not_of('0');
  const std::int64_t d =
      first == std::string::npos ? 0 : static_cast<std::int64_t>(r.digits.size() - first);
  const bool fits = d == 0 || (d <= 4932 && (r.n <= -5120 || d + r.n <= 4932));
  const bool beyond = d >= 4934 || (d > 0 && r.n > -5120 && d - 1 + r.n >= 4933);
  if (fits) Check(accepted, "a text inside the extended range was rejected");
  if (beyond) Check(!accepted, "a text beyond the extended range was accepted");
  if (!accepted || d > 19 || r.n <= -5120) return;
  if (d == 0) {
    Check(value == 0 && std::signbit(value) == r.negative, "zero digits did not give a zero");
    return;
  }

  // A correctly rounded reference for the digits as a whole.
  std::string canonical = r.negative ? "-" : "";
  canonical += std::string_view(r.digits).substr(first);
  canonical += 'e';
  canonical += std::to_string(r.n);
  const long double reference = std::strtold(canonical.c_str(), nullptr);
  if (r.n >= -27 && r.n <= 27) {
    // One rounding of an exact M by an exact power of ten: the nearest extended value.
    Check(value == reference, "a short text is not correctly rounded", canonical);
  } else if (d - 1 + r.n >= -4900) {
    // Three rounded steps with rounded powers: at most a few units in the last place.
    Check(std::fabs(value - reference) <= std::fabs(reference) * 0x1p-60L,
          "a long-exponent text is off by more than a few units in the last place", canonical);
  }
}

// Fixed4 texts read back exactly while |raw| < 2^49 * 10^4: the value raw / 10^4 then sits below
// 2^49, one rounding each way stays within a quarter of a raw unit. Above that the two roundings
// can together reach half a unit, and ties to even may then move the raw value by one.
constexpr std::int64_t kExactRoundTrip = 5629499534213120000;  // 2^49 * 10^4

void CheckFixed4(std::int64_t raw, std::string_view sep) {
  char buffer[kMaxFixed4Text];
  const std::string_view text(buffer, Fixed4ToText(Fixed4{raw}, sep, buffer));

  const std::uint64_t magnitude =
      raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  char expected[32];
  char* p = expected;
  if (raw < 0) *p++ = '-';
  p = std::to_chars(p, expected + sizeof expected, magnitude / 10000).ptr;
  if (const unsigned fraction = static_cast<unsigned>(magnitude % 10000); fraction != 0) {
    std::memcpy(p, sep.data(), sep.size());
    p += sep.size();
    char digits[5];
    std::to_chars(digits, digits + 5, fraction + 10000);  // "1dddd": four digits with zeros
    std::string_view four(digits + 1, 4);
    while (four.back() == '0') four.remove_suffix(1);
    std::memcpy(p, four.data(), four.size());
    p += four.size();
  }
  Check(text == std::string_view(expected, static_cast<std::size_t>(p - expected)),
        "Fixed4 text is not the exact form", text);
  char bulk[kFixed4Room];
  const char* const bulkEnd = WriteFixed4(bulk, Fixed4{raw}, DecimalBytes::Of(sep));
  Check(std::string_view(bulk, static_cast<std::size_t>(bulkEnd - bulk)) == text,
        "WriteFixed4 wrote another text than Fixed4ToText", text);

  long double value;
  Check(TryTextToValue(text, sep, value), "a Fixed4 text does not read back", text);
  Fixed4 back;
  Store(back, ScaleEntry(value));
  const std::int64_t limit = raw < 0 ? -kExactRoundTrip : kExactRoundTrip;
  if (raw < 0 ? raw > limit : raw < limit)
    Check(back.raw == raw, "a Fixed4 text read back to another raw value", text);
  else
    Check(back.raw - raw >= -1 && back.raw - raw <= 1,
          "a Fixed4 text near the end of the range read back more than one unit away", text);
  CheckText(text, sep);
}

}  // namespace
}  // namespace idcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace idcalc;
  using namespace idcalc::fuzz;
  if (size == 0) return 0;
  InitFloatingPoint();
  const std::string_view sep =
      kSeparators[static_cast<std::uint8_t>(data[0] - '0') % std::size(kSeparators)];
  SetDecimalSeparator(sep);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckText(text, sep);

  std::uint64_t bits = 0;
  std::memcpy(&bits, text.data(), std::min<std::size_t>(text.size(), 8));
  CheckFixed4(static_cast<std::int64_t>(bits), sep);
  return 0;
}
