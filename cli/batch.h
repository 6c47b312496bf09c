// Batch mode: one case a line, TYPE;FIRST;SECOND;PRESSURE, one result line each.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "core/air_state.h"
#include "core/bulk_number_text.h"
#include "core/errors.h"
#include "core/language.h"
#include "core/model.h"

namespace idcalc::cli {

// What a batch writes its numbers with, taken from the decimal separator when it starts.
struct BatchFormat {
  DecimalBytes plain;  // the separator in plain result lines
  DecimalBytes json;   // the separator in the JSON report and lines, escaped
  bool plainReading;   // whether lines may be read by the plain number form
  Model model;         // the model the cases are calculated in
  static BatchFormat Current(Model model = Model());
};

// Runs input line number `lineNumber` (without its line feed; a trailing carriage return is
// dropped here) from a fresh state of its own and appends exactly one output line to out: the
// results, or the error, or an empty line for an empty input line (which counts as success). A
// failing case also appends "line N: <message>" to err. Returns false when the case failed. An
// absent dew point (dry air in the physical model) is an empty field.
bool ProcessBatchLine(std::string_view line, std::uint64_t lineNumber, bool json, OutputBuffer& out,
                      OutputBuffer& err, Model model = Model());

// What a line past the reader's limit gives, as a failed case.
inline constexpr Phrase kLineTooLongError{"строка длиннее 1 МиБ", "line longer than 1 MiB"};

// Bytes that must be readable after a block: the common line is read eight bytes at a time.
inline constexpr std::size_t kBlockPadding = kReadPadding;

// Runs every line of `block`, which ends with a line feed and is followed by kBlockPadding
// readable bytes, as ProcessBatchLine does, numbering them from lineNumber on (which it leaves at
// the number after the last) and reading the common form of line straight from the block. Each
// case is calculated from a fresh state in `state` (the caller's, one per thread), never in the
// thread's airState. Returns true when every case succeeded.
bool ProcessBatchBlock(std::string_view block, std::uint64_t& lineNumber, bool json,
                       const BatchFormat& format, AirState& state, OutputBuffer& out,
                       OutputBuffer& err);

// A block of the line reader: its lines as above, then the line too long to read, if one
// follows, as a failed case ("line N: строка длиннее 1 МиБ").
bool ProcessReadBlock(const LineReader::Block& block, std::uint64_t& lineNumber, bool json,
                      const BatchFormat& format, AirState& state, OutputBuffer& out,
                      OutputBuffer& err);

// The bytes of a block that one job reads and calculates before it writes out what it has.
inline constexpr std::size_t kBlockBytes = 1 << 16;

// Reads lines from fd until end of input, writing results to out and the failing lines' numbers
// and messages to err. Returns true when every case succeeded. With more than one job the lines
// are calculated on that many threads (RunBatchJobs).
bool RunBatch(int inFd, OutputBuffer& out, OutputBuffer& err, bool json, unsigned jobs = 1,
              Model model = Model());

// The threaded batch: chunks of whole lines calculated on `jobs` threads, each with its own state
// and floating-point setup, a bounded number of chunks in flight, the output and error output
// written in input order, byte for byte those of one job.
bool RunBatchJobs(int inFd, OutputBuffer& out, OutputBuffer& err, bool json, unsigned jobs,
                  Model model = Model());

// t;d;I;F;wet bulb;dew point of a state and the line feed, written at o, which has
// kPlainResultRoom bytes: a wet bulb or dew point that the model does not mean (core/model.h
// Gives) or that the state has not (dry air's dew point) an empty field. State: the table
// model's AirState, or any state with the same six fields.
inline constexpr std::size_t kPlainResultRoom = 6 * kFixed4Room;
template <typename State>
[[gnu::always_inline]] inline char* WritePlainResult(char* o, const DecimalBytes& separator,
                                                     const State& s, bool wetBulbGiven,
                                                     bool dewPointGiven) {
  o = WriteFixed4(o, s.airTemp, separator);
  *o++ = ';';
  o = WriteFixed4(o, s.moisture, separator);
  *o++ = ';';
  o = WriteFixed4(o, s.enthalpy, separator);
  *o++ = ';';
  o = WriteFixed4(o, s.humidity, separator);
  *o++ = ';';
  if (wetBulbGiven) o = WriteFixed4(o, s.wetBulb, separator);
  *o++ = ';';
  if (dewPointGiven) o = WriteFixed4(o, s.dewPoint, separator);
  *o++ = '\n';
  return o;
}

// The number of cores this process may run on.
unsigned EveryCore();

}  // namespace idcalc::cli
