// On POSIX the streams and arguments are bytes already.
#include "fileio/console.h"

namespace idcalc::fileio {

void PrepareStandardStreams() {}

char** Utf8Arguments(int, char** argv) {
  return argv;
}

}  // namespace idcalc::fileio
