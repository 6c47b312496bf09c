// The command-line tools' standard streams and arguments, the same on every system: bytes written
// as they are, UTF-8 on a console, arguments (and so file names) in UTF-8.
#pragma once

namespace idcalc::fileio {

// Sets the standard streams up before the first byte: on Windows binary (a line feed stays one
// byte, as the golden files have it) and a console shows UTF-8; on POSIX nothing to do.
void PrepareStandardStreams();

// The arguments as UTF-8, valid for the process's life: on Windows from the wide command line
// (argv holds them in the ANSI code page, which loses any other character); on POSIX argv itself.
char** Utf8Arguments(int argc, char** argv);

}  // namespace idcalc::fileio
