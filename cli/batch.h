// Batch mode: one case a line, TYPE;FIRST;SECOND;PRESSURE, one result line each.
#pragma once

#include <string_view>

#include "cli/output_buffer.h"
#include "core/bulk_number_text.h"

namespace idcalc::cli {

// What a batch writes its numbers with, taken from the decimal separator when it starts.
struct BatchFormat {
  DecimalBytes plain;  // the separator in plain result lines
  DecimalBytes json;   // the separator in the JSON report and lines, escaped
  bool plainReading;   // whether lines may be read by the plain number form
  static BatchFormat Current();
};

// Runs one batch line (without its line feed; a trailing carriage return is dropped here) from a
// fresh airState and appends exactly one output line. An empty line appends nothing and counts as
// success. Returns false when the case failed.
bool ProcessBatchLine(std::string_view line, bool json, OutputBuffer& out);

// Runs every line of `block`, which ends with a line feed, as ProcessBatchLine does, reading the
// common form of line straight from the block. Returns true when every case succeeded.
bool ProcessBatchBlock(std::string_view block, bool json, const BatchFormat& format,
                       OutputBuffer& out);

// Reads lines from fd until end of input, writing results to out. Returns true when every case
// succeeded. With more than one job the lines are calculated on that many threads (RunBatchJobs).
bool RunBatch(int inFd, OutputBuffer& out, bool json, unsigned jobs = 1);

// The threaded batch: chunks of whole lines calculated on `jobs` threads, each with its own state
// and floating-point setup, a bounded number of chunks in flight, the output written in input
// order, byte for byte that of one job.
bool RunBatchJobs(int inFd, OutputBuffer& out, bool json, unsigned jobs);

// The number of cores this process may run on.
unsigned EveryCore();

}  // namespace idcalc::cli
