// JSON string escaping: printable ASCII and two-byte characters copied 16 bytes at a time, every
// other byte judged by the well-formed UTF-8 table of Unicode.
#include "text/json_string.h"

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/unicode.h"

namespace idcalc {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// How WriteJsonStringBody treats each byte value.
enum class ByteKind : unsigned char { Plain, Escape, Other };
constexpr auto kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  for (int c = 0; c < 256; ++c)
    kinds[c] = c < 0x20 || c == '"' || c == '\\' ? ByteKind::Escape
               : c < 0x80                        ? ByteKind::Plain
                                                 : ByteKind::Other;
  return kinds;
}();

// Copies the bytes from p on that go out unchanged to o, judged 16 at a time (SSE2 is part of
// x86-64): printable ASCII and two-byte characters, the script of every text the core writes.
// Stops at the first byte that is anything else, or where fewer than 16 bytes are left; o must
// have room for 16 bytes more than are left at p.
void CopyPlain(const unsigned char*& p, const unsigned char* end, char*& o) {
  while (end - p >= 16) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), b);  // kept only as far as it is plain
    // Signed bytes: 0x80..0xBF are -128..-65, 0xC2..0xDF are -62..-33.
    const __m128i ascii = _mm_cmpgt_epi8(b, _mm_set1_epi8(-1));
    const __m128i escape =
        _mm_or_si128(_mm_and_si128(ascii, _mm_cmplt_epi8(b, _mm_set1_epi8(0x20))),
                     _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('"')),
                                  _mm_cmpeq_epi8(b, _mm_set1_epi8('\\'))));
    // Two-byte leads but those of the characters written as escapes (Escaped): 0xC2 (the C1
    // controls, U+00AD) and 0xD8, 0xDB, 0xDC (the Arabic and Syriac format characters), which
    // go byte by byte.
    const __m128i twoByteLead =
        _mm_and_si128(_mm_cmpgt_epi8(b, _mm_set1_epi8(-62)), _mm_cmplt_epi8(b, _mm_set1_epi8(-32)));
    const __m128i escapedLead =
        _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xD8))),
                     _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xDB))),
                                  _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xDC)))));
    const unsigned lead =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(escapedLead, twoByteLead)));
    const unsigned continuation =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(b, _mm_set1_epi8(-64))));
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(b));
    // Bad: an escape, a high byte of another kind, a continuation without its lead just before,
    // a lead without its continuation just after (also a lead in the last place).
    const unsigned bad = static_cast<unsigned>(_mm_movemask_epi8(escape)) |
                         (high & ~(lead | continuation)) | (continuation & ~(lead << 1)) |
                         (lead & ~(continuation >> 1));
    if (bad == 0) {
      p += 16;
      o += 16;
    } else if (bad == 0x8000 && (lead & 0x8000) != 0) {
      p += 15;  // a character cut by the end of the block: judged with the next one
      o += 15;
    } else {
      const auto plain = static_cast<std::size_t>(std::countr_zero(bad));
      p += plain;
      o += plain;
      return;
    }
  }
}

// The characters that a reader's terminal or editor would obey rather than show: the C1 controls,
// the format characters (the bidirectional marks, embeddings, overrides and isolates among them)
// and the line and paragraph separators. Written as \uXXXX, so JSON text shows them and does
// nothing else.
bool Escaped(char32_t c) {
  return IsControlCharacter(c) || IsFormatCharacter(c) || c == 0x2028 || c == 0x2029;
}

char* WriteUnicodeEscape(char* o, unsigned code) {
  static constexpr char kHex[] = "0123456789abcdef";
  const char escape[6] = {
      '\\',           'u', kHex[code >> 12 & 15], kHex[code >> 8 & 15], kHex[code >> 4 & 15],
      kHex[code & 15]};
  std::memcpy(o, escape, 6);
  return o + 6;
}

// A character beyond U+FFFF as its UTF-16 surrogate pair, as JSON escapes it.
char* WriteCodeEscape(char* o, char32_t c) {
  if (c < 0x10000) return WriteUnicodeEscape(o, c);
  const unsigned v = c - 0x10000;
  return WriteUnicodeEscape(WriteUnicodeEscape(o, 0xD800 + (v >> 10)), 0xDC00 + (v & 0x3FF));
}

// Writes the JSON escape of an ASCII byte that cannot stand as it is; returns the end.
char* WriteEscape(char* o, unsigned char c) {
  char short_ = 0;
  switch (c) {
    case '"':
      short_ = '"';
      break;
    case '\\':
      short_ = '\\';
      break;
    case '\b':
      short_ = 'b';
      break;
    case '\f':
      short_ = 'f';
      break;
    case '\n':
      short_ = 'n';
      break;
    case '\r':
      short_ = 'r';
      break;
    case '\t':
      short_ = 't';
      break;
  }
  *o++ = '\\';
  if (short_ != 0) {
    *o++ = short_;
    return o;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  const char rest[5] = {'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
  std::memcpy(o, rest, 5);
  return o + 5;
}

}  // namespace

char* WriteJsonStringBody(char* o, std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p != end) {
    CopyPlain(p, end, o);
    if (p == end) break;
    // One character byte by byte: the one CopyPlain stopped at, or one of the last 15 bytes.
    const unsigned char c = *p;
    const ByteKind kind = kByteKinds[c];
    if (kind == ByteKind::Plain) {
      *o++ = static_cast<char>(*p++);
    } else if (kind == ByteKind::Escape) {
      o = WriteEscape(o, c);
      ++p;
    } else {
      const Utf8Sequence sequence = Utf8At(p, end);
      if (sequence.wellFormed && Escaped(sequence.code)) {
        o = WriteCodeEscape(o, sequence.code);
      } else if (sequence.wellFormed) {
        std::memcpy(o, p, sequence.length);
        o += sequence.length;
      } else {
        std::memcpy(o, kReplacement.data(), kReplacement.size());  // one per maximal subpart
        o += kReplacement.size();
      }
      p += sequence.length;
    }
  }
  return o;
}

}  // namespace idcalc
