// The system's reason for a failed Windows file operation, in the program's language.
#pragma once

#include <string>

namespace idcalc::fileio::win {

// The text of a GetLastError value ("Не удается найти указанный файл"); for a value this
// table does not know, "ошибка Windows N".
std::string ErrorText(unsigned long error);

}  // namespace idcalc::fileio::win
