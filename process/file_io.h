// Reading a small file whole, and replacing a file atomically.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace idcalc::process {

// Reads the regular file at `path` into `out` when it holds at most `limit` bytes; otherwise
// returns why (in Russian, with the system's reason) and leaves `out` alone.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         std::string& out);

// Writes `data` to a new file in the same directory as `path`, flushes it to the disk, and renames
// it over `path`, so that `path` holds either its old contents or all of the new ones, whatever
// happens meanwhile; a symbolic link is followed to the file it names. A file that exists keeps
// its permissions; a new one gets 0666 less the umask. Returns why on failure, when `path` is as
// it was and no temporary file is left.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view data);

}  // namespace idcalc::process
