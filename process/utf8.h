// Reading UTF-8 one character at a time, refusing ill-formed sequences (Unicode's table).
#pragma once

#include <cstddef>
#include <string_view>

namespace idcalc::process {

// Decodes the character at text[pos] into c and moves pos past it; false, with pos unchanged,
// when the bytes there are not a well-formed UTF-8 sequence (overlong forms, surrogates, values
// above U+10FFFF, a cut sequence).
inline bool NextUtf8(std::string_view text, std::size_t& pos, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    c = lead;
    ++pos;
    return true;
  }
  int more;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return false;
  }
  if (text.size() - pos <= static_cast<std::size_t>(more)) return false;
  char32_t value = lead & (0x3F >> more);
  for (int i = 1; i <= more; ++i) {
    const unsigned char b = byte(pos + i);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return false;
    value = value << 6 | (b & 0x3F);
  }
  c = value;
  pos += static_cast<std::size_t>(more) + 1;
  return true;
}

}  // namespace idcalc::process
