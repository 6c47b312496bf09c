// The Unicode rules the texts need: UTF-8 sequences by the well-formed table both ways, and the
// kinds of character that print nothing of their own (controls, format and combining characters,
// blanks).
#pragma once

#include <cstddef>
#include <string>

namespace idcalc {

// The UTF-8 sequence at p (p != end): its code when well formed, else the length of its maximal
// ill-formed subpart (at least 1), as Unicode counts it for replacement.
struct Utf8Sequence {
  std::size_t length;
  bool wellFormed;
  char32_t code;
};
Utf8Sequence Utf8At(const unsigned char* p, const unsigned char* end);

// Appends the UTF-8 sequence of the code point c (at most U+10FFFF) to `out`: the one encoder.
void AppendUtf8(std::string& out, char32_t c);

// C0 controls, DEL and the C1 controls.
constexpr bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
// The controls of the bidirectional algorithm: marks, embeddings, overrides and isolates.
constexpr bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}
// Format characters (general category Cf): invisible, they change what is around them.
bool IsFormatCharacter(char32_t c);
// Combining marks, which join the character before them: the combining blocks and the variation
// selectors.
bool IsCombiningMark(char32_t c);
// The space characters (Zs), the line and paragraph separators.
constexpr bool IsBlankCharacter(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace idcalc
