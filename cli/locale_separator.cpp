// Reading the locale's decimal point and re-encoding it as UTF-8 whatever the locale's charset.
#include "cli/locale_separator.h"

#include <clocale>
#include <cstring>
#include <cwchar>

namespace idcalc::cli {
namespace {

std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

std::string LocaleDecimalSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || *point == '\0') return ".";
  std::mbstate_t state{};
  wchar_t c;
  const std::size_t length = std::strlen(point);
  const std::size_t n = std::mbrtowc(&c, point, length, &state);
  if (n == 0 || n > length || c > 0x10FFFF) return ".";
  return EncodeUtf8(static_cast<char32_t>(c));
}

}  // namespace idcalc::cli
