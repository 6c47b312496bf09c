// The two number conversions inline, for bulk work: the plain number form read straight from a
// line, and Fixed4 written straight into an output buffer, both exactly as number_text.h does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/fixed4.h"
#include "core/pow10_table.h"

namespace idcalc {

// The decimal separator as bytes to copy: up to 16 (an escaped one in JSON text), padded.
struct DecimalBytes {
  char bytes[16] = {};
  std::size_t size = 0;

  static DecimalBytes Of(std::string_view text) {
    DecimalBytes d;
    d.size = text.size() < sizeof d.bytes ? text.size() : sizeof d.bytes;
    std::memcpy(d.bytes, text.data(), d.size);
    return d;
  }
  std::string_view view() const { return {bytes, size}; }
};

namespace bulk {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
// Digits of a pair up to its last one that is not 0: 0 for "00", 1 for "10" … "90", else 2.
inline constexpr unsigned char kPairDigits[100] = {
    0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};

inline void PutPair(char* p, unsigned n) {
  std::memcpy(p, kDigitPairs + 2 * n, 2);
}

// Writes n >= 10000 in decimal digits; returns the end.
char* WriteLongDecimal(char* p, std::uint64_t n);

// Most parts have one to four digits.
inline char* WriteDecimal(char* p, std::uint64_t n) {
  if (n < 100) {
    if (n < 10) {
      *p = static_cast<char>('0' + n);
      return p + 1;
    }
    PutPair(p, static_cast<unsigned>(n));
    return p + 2;
  }
  if (n < 10000) {
    const unsigned high = static_cast<unsigned>(n) / 100, low = static_cast<unsigned>(n) % 100;
    if (high < 10) {
      *p = static_cast<char>('0' + high);
      PutPair(p + 1, low);
      return p + 3;
    }
    PutPair(p, high);
    PutPair(p + 2, low);
    return p + 4;
  }
  return WriteLongDecimal(p, n);
}

}  // namespace bulk

// Room WriteFixed4 needs at its output: the longest text and the padding of a separator copy.
inline constexpr std::size_t kFixed4Room = 40;

// Fixed4ToText's text of v, written at p (kFixed4Room bytes of room); returns the end.
inline char* WriteFixed4(char* p, Fixed4 v, const DecimalBytes& separator) {
  std::uint64_t magnitude = static_cast<std::uint64_t>(v.raw);
  if (v.raw < 0) {
    *p++ = '-';
    magnitude = 0 - magnitude;
  }
  p = bulk::WriteDecimal(p, magnitude / 10000);
  const unsigned fraction = static_cast<unsigned>(magnitude % 10000);
  if (fraction != 0) {
    std::memcpy(p, separator.bytes, sizeof separator.bytes);
    p += separator.size;
    // All four digits, then only up to the last one that is not 0.
    const unsigned high = fraction / 100, low = fraction % 100;
    bulk::PutPair(p, high);
    bulk::PutPair(p + 2, low);
    p += low != 0 ? 2 + bulk::kPairDigits[low] : bulk::kPairDigits[high];
  }
  return p;
}

// The number form nearly every entry has: an optional "-", digits, and optionally the separator
// (of `separator.size` bytes) and digits, at least one digit and at most 18 in all. Reads it at p
// into value as TryTextToValue does and returns the byte after it, or returns nullptr when the
// text there has another form (blanks, "+", an exponent, more digits, a lone separator), which
// TryTextToValue must judge. The text must end in a byte that is neither a digit nor part of the
// separator (a line feed).
inline const char* ReadPlainNumber(const char* p, const DecimalBytes& separator,
                                   long double& value) {
  const bool negative = *p == '-';
  p += negative;
  std::uint64_t m = 0;
  const char* const start = p;
  for (unsigned d; (d = static_cast<unsigned char>(*p) - '0') < 10; ++p) m = m * 10 + d;
  std::size_t digits = static_cast<std::size_t>(p - start);
  std::size_t fractionDigits = 0;
  if (*p == separator.bytes[0]) {
    for (std::size_t i = 1; i < separator.size; ++i)
      if (p[i] != separator.bytes[i]) return nullptr;
    p += separator.size;
    const char* const fraction = p;
    for (unsigned d; (d = static_cast<unsigned char>(*p) - '0') < 10; ++p) m = m * 10 + d;
    fractionDigits = static_cast<std::size_t>(p - fraction);
    digits += fractionDigits;
  }
  if (digits - 1 >= 18) return nullptr;  // none, or more than 18
  // Below 10^18 M is exact, and the one scaling step is the division by 10^k rounded once.
  long double v = static_cast<long double>(static_cast<std::int64_t>(m));
  if (fractionDigits != 0) v = v / pow10::kUnits[fractionDigits];
  value = negative ? -v : v;
  return p;
}

}  // namespace idcalc
