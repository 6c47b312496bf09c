// Reading a small regular file whole, refusing anything else before a byte is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/failure.h"
#include "fileio/write_file.h"

namespace idcalc::fileio {

// Reads the regular file at `path` (bytes, as the system takes them) into `out` when it holds at
// most `limit` bytes; otherwise returns why (FailureCode::FileRead, with the system's reason) and
// leaves `out` alone. A symbolic link is followed as write_file.h's rule says; a FIFO, a device, a
// socket or a folder is refused at once, never waited on. With Links::Refuse a link is refused
// (opened with O_NOFOLLOW), whatever it names.
std::optional<Failure> ReadSmallFile(const std::string& path, std::size_t limit, std::string& out,
                                     Links links = Links::Follow);

}  // namespace idcalc::fileio
