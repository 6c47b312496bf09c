// The decimal separator of the user's locale (LC_NUMERIC), as one UTF-8 character.
#pragma once

#include <string>

namespace idcalc::cli {

// Calls setlocale(LC_ALL, "") and reads the locale's decimal point; "." when it cannot be read.
std::string LocaleDecimalSeparator();

}  // namespace idcalc::cli
