// Reading the locale's decimal point and re-encoding it as UTF-8 whatever the locale's charset.
#include "cli/locale_separator.h"

#include <clocale>
#include <cstring>
#include <cwchar>

#include "core/unicode.h"

namespace idcalc::cli {
std::string LocaleDecimalSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || *point == '\0') return ".";
  std::mbstate_t state{};
  wchar_t c;
  const std::size_t length = std::strlen(point);
  const std::size_t n = std::mbrtowc(&c, point, length, &state);
  if (n == 0 || n > length || c > 0x10FFFF) return ".";
  std::string separator;
  AppendUtf8(separator, static_cast<char32_t>(c));
  return separator;
}

}  // namespace idcalc::cli
