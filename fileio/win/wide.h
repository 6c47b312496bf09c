// File names on Windows: the file layer's names are UTF-8, the system's are UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace idcalc::fileio::win {

// The UTF-16 form of a UTF-8 text; nothing when the bytes are not UTF-8 (or hold a NUL), which no
// Windows name could be.
std::optional<std::wstring> Wide(std::string_view utf8);

// The UTF-8 form of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view wide);

}  // namespace idcalc::fileio::win
