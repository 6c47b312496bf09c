// The batch as CSV: a header row naming the columns, then one case a row, results beside the
// entries as they were given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/output_buffer.h"
#include "core/model.h"

namespace idcalc::cli {

// The columns a CSV batch reads (by name, in any order, other columns left out) and the ones it
// writes after them.
inline constexpr std::string_view kCsvInputColumns[] = {"type", "first", "second", "pressure"};
inline constexpr std::string_view kCsvHeader =
    "type,first,second,pressure,t,d,I,F,wetBulb,dewPoint,error";

// Reads CSV rows (RFC 4180 fields, "," between them, numbers with ".") from fd and writes the
// header and one row for each: the four entries, then the batch's six results (empty where
// there is none) and its message (empty on success). A failing row is also named on err as
// "line N: ..." by its line in the input. Returns false when a case failed or the header lacks
// a column (said on err, nothing calculated).
bool RunCsvBatch(int inFd, OutputBuffer& out, OutputBuffer& err, Model model);

// A CSV row's fields; false for a row whose quotes do not close or stand inside a field.
bool SplitCsvRow(std::string_view row, std::vector<std::string>& fields);

}  // namespace idcalc::cli
