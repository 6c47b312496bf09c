// On Windows: binary standard streams, the console's code page UTF-8 while the tool runs, and the
// arguments converted from the wide command line.
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fileio/console.h"
#include "fileio/win/wide.h"

namespace idcalc::fileio {
namespace {

UINT savedOutputPage = 0;

void RestoreConsole() {
  if (savedOutputPage != 0) ::SetConsoleOutputCP(savedOutputPage);
}

}  // namespace

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The console shows the tools' UTF-8 as text; the code page it had comes back at exit, so the
  // shell that started the tool is left as it was.
  const UINT page = ::GetConsoleOutputCP();
  if (page != 0 && page != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
    savedOutputPage = page;
    std::atexit(RestoreConsole);
  }
}

char** Utf8Arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr || count != argc) {
    if (wide != nullptr) ::LocalFree(wide);
    return argv;
  }
  static std::vector<std::string> texts;
  static std::vector<char*> pointers;
  texts.clear();
  for (int i = 0; i < count; ++i) texts.push_back(win::Utf8(wide[i]));
  ::LocalFree(wide);
  pointers.clear();
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers.data();
}

}  // namespace idcalc::fileio
