// The system's reason for a failed file operation, in the program's language whatever the locale.
#pragma once

#include <string>

namespace idcalc::fileio {

// The text of an errno value in the current language ("Нет такого файла или каталога", "No such
// file or directory"); for a value this table does not know, the system's own text with the
// number.
std::string ErrnoText(int error);

}  // namespace idcalc::fileio
