// Batch mode: one case a line, TYPE;FIRST;SECOND;PRESSURE, one result line each.
#pragma once

#include <string_view>

#include "cli/output_buffer.h"

namespace idcalc::cli {

// Runs one batch line (without its line feed; a trailing carriage return is dropped here) from a
// fresh airState and appends exactly one output line. An empty line appends nothing and counts as
// success. Returns false when the case failed.
bool ProcessBatchLine(std::string_view line, bool json, OutputBuffer& out);

// Reads lines from fd until end of input, writing results to out. Returns true when every case
// succeeded.
bool RunBatch(int inFd, OutputBuffer& out, bool json);

}  // namespace idcalc::cli
