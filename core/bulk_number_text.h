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

// Most parts have one to four digits. Always inlined, as WriteFixed4 is (below).
[[gnu::always_inline]] inline char* WriteDecimal(char* p, std::uint64_t n) {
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

// The batch's reading and writing are always inlined: left to the link-time inliner, whether they
// are depends on everything else the tool links in, which cost its loop some 50 instructions a
// case when the physical model joined it.

// Fixed4ToText's text of v, written at p (kFixed4Room bytes of room); returns the end.
[[gnu::always_inline]] inline char* WriteFixed4(char* p, Fixed4 v, const DecimalBytes& separator) {
  std::uint64_t magnitude = static_cast<std::uint64_t>(v.raw);
  if (v.raw < 0) {
    *p++ = '-';
    magnitude = 0 - magnitude;
  }
  const std::uint64_t whole = magnitude / 10000;
  const unsigned fraction = static_cast<unsigned>(magnitude - whole * 10000);
  p = bulk::WriteDecimal(p, whole);
  if (fraction != 0) {
    std::memcpy(p, separator.bytes, sizeof separator.bytes);
    p += separator.size;
    // All four digits, then only up to the last one that is not 0: the digits as bytes, last
    // digit highest, so the zeros at the end are the zero bytes at the top.
    const unsigned high = fraction / 100, low = fraction % 100;
    std::uint16_t pairs[2];
    std::memcpy(&pairs[0], bulk::kDigitPairs + 2 * high, 2);
    std::memcpy(&pairs[1], bulk::kDigitPairs + 2 * low, 2);
    std::uint32_t digits;
    std::memcpy(&digits, pairs, 4);
    std::memcpy(p, &digits, 4);
    p += 4 - (static_cast<unsigned>(__builtin_clz(digits - 0x30303030u)) >> 3);
  }
  return p;
}

namespace bulk {

inline constexpr std::uint64_t kPowersOfTen[19] = {1,
                                                   10,
                                                   100,
                                                   1000,
                                                   10000,
                                                   100000,
                                                   1000000,
                                                   10000000,
                                                   100000000,
                                                   1000000000,
                                                   10000000000,
                                                   100000000000,
                                                   1000000000000,
                                                   10000000000000,
                                                   100000000000000,
                                                   1000000000000000,
                                                   10000000000000000,
                                                   100000000000000000,
                                                   1000000000000000000};

// The digits at p: their count, and their value in m when there are at most 18. Eight bytes are
// judged and converted at once; the text must be followed by kReadPadding readable bytes, and end
// in a byte that is not a digit.
[[gnu::always_inline]] inline std::size_t ReadDigits(const char* p, std::uint64_t& m) {
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  // Each byte minus '0': a digit leaves 0 to 9, and only a non-digit gets its top bit set here or
  // when 0x76 is added. Borrows and carries only reach bytes after the first non-digit.
  const std::uint64_t d = x - 0x3030303030303030;
  const std::uint64_t nonDigits = (d | (d + 0x7676767676767676)) & 0x8080808080808080;
  if (nonDigits & 0x80) {  // no digit at all
    m = 0;
    return 0;
  }
  const std::size_t n =
      nonDigits != 0 ? static_cast<std::size_t>(__builtin_ctzll(nonDigits)) >> 3 : 8;
  // The n digits to the top bytes, zeros below them, then pairs, fours and the eight combined.
  std::uint64_t v = d << (64 - 8 * n);
  v = v * 10 + (v >> 8);
  v = ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
       ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
      32;
  m = v;
  if (n < 8) return n;
  const char* q = p + 8;
  for (unsigned digit; (digit = static_cast<unsigned char>(*q) - '0') < 10; ++q) m = m * 10 + digit;
  return static_cast<std::size_t>(q - p);
}

}  // namespace bulk

// Bytes that must be readable after the end of a text that ReadPlainNumber reads: it judges
// eight bytes at once and only looks at those before the first that is not a digit.
inline constexpr std::size_t kReadPadding = 8;

// The number form nearly every entry has: an optional "-", digits, and optionally the separator
// (of `separator.size` bytes) and digits, at least one digit and at most 18 in all. Reads it at p
// into value as TryTextToValue does and returns the byte after it, or returns nullptr when the
// text there has another form (blanks, "+", an exponent, more digits, a lone separator), which
// TryTextToValue must then judge. The text must end in a byte that is neither a digit nor the
// separator's first (a line feed), with kReadPadding readable bytes after that.
[[gnu::always_inline]] inline const char* ReadPlainNumber(const char* p,
                                                          const DecimalBytes& separator,
                                                          long double& value) {
  const bool negative = *p == '-';
  p += negative;
  std::uint64_t m;
  std::size_t digits = bulk::ReadDigits(p, m);
  p += digits;
  std::size_t fractionDigits = 0;
  if (*p == separator.bytes[0]) {
    for (std::size_t i = 1; i < separator.size; ++i)
      if (p[i] != separator.bytes[i]) return nullptr;
    p += separator.size;
    std::uint64_t fraction;
    fractionDigits = bulk::ReadDigits(p, fraction);
    p += fractionDigits;
    digits += fractionDigits;
    if (digits - 1 >= 18) return nullptr;
    m = m * bulk::kPowersOfTen[fractionDigits] + fraction;
  } else if (digits - 1 >= 18) {
    return nullptr;  // none, or more than 18
  }
  // Below 10^18 M is exact, and the one scaling step is the division by 10^k rounded once.
  long double v = static_cast<long double>(static_cast<std::int64_t>(m));
  if (fractionDigits != 0) v = v / pow10::kUnits[fractionDigits];
  value = negative ? -v : v;
  return p;
}

}  // namespace idcalc
