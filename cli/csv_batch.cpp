// --batch --csv: each row's four entries made a batch line, run as the batch runs it, and its
// output line written back as CSV fields.
#include "cli/csv_batch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/line_reader.h"
#include "core/language.h"

namespace idcalc::cli {
namespace {

constexpr Phrase kRowError{"в строке мало полей или кавычка не на месте",
                           "the row has too few fields or a quote out of place"};
constexpr Phrase kHeaderError{
    "в заголовке CSV нет столбца «%1» (нужны type, first, second и pressure)",
    "the CSV header has no column '%1' (it names type, first, second and "
    "pressure)"};
constexpr Phrase kHeaderTwice{"в заголовке CSV столбец «%1» дважды",
                              "the CSV header names the column '%1' twice"};

// A field as CSV writes it: quoted when it holds a comma, a quote or a line break.
void AppendCsvField(OutputBuffer& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return out.append(field);
  out.push_back('"');
  for (const char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

// The batch's output line as the CSV's result fields: six values and the error.
void AppendResultFields(OutputBuffer& out, std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  constexpr std::string_view kError = "error: ";
  if (line.starts_with(kError)) {
    out.append(",,,,,,");
    AppendCsvField(out, line.substr(kError.size()));
    return;
  }
  for (const char c : line) out.push_back(c == ';' ? ',' : c);
  out.push_back(',');
}

}  // namespace

bool SplitCsvRow(std::string_view row, std::vector<std::string>& fields) {
  fields.assign(1, {});
  bool quoted = false, wasQuoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < row.size() && row[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == ',') {
      fields.emplace_back();
      wasQuoted = false;
    } else if (c == '"') {
      if (!fields.back().empty() || wasQuoted) return false;  // a quote inside a field
      quoted = wasQuoted = true;
    } else {
      if (wasQuoted) return false;  // text after a closing quote
      fields.back() += c;
    }
  }
  return !quoted;
}

bool RunCsvBatch(int inFd, OutputBuffer& out, OutputBuffer& err, Model model) {
  LineReader reader(inFd, kBlockBytes, kBlockPadding);
  std::uint64_t lineNumber = 0;
  std::optional<std::array<std::size_t, 4>> columns;
  std::vector<std::string> fields;
  OutputBuffer line;  // the batch's output of one row
  bool allOk = true;
  for (LineReader::Block block; reader.Next(block);) {
    std::string_view rows = block.lines;
    while (!rows.empty()) {
      const std::size_t end = rows.find('\n');
      std::string_view row = rows.substr(0, end);
      rows.remove_prefix(end + 1);
      ++lineNumber;
      if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
      const bool split = SplitCsvRow(row, fields);
      if (!columns) {
        // The header: each column found by its name.
        std::array<std::size_t, 4> at{};
        for (std::size_t c = 0; c < at.size(); ++c) {
          at[c] = fields.size();
          bool twice = false;
          for (std::size_t f = 0; split && f < fields.size(); ++f)
            if (fields[f] == kCsvInputColumns[c]) {
              twice = at[c] != fields.size();
              at[c] = f;
            }
          // Which of two columns of one name holds the entries is anyone's guess.
          if (at[c] == fields.size() || twice) {
            err.append(
                "line 1: " + Fill(Say(twice ? kHeaderTwice : kHeaderError), {kCsvInputColumns[c]}) +
                "\n");
            err.flush();
            return false;
          }
        }
        columns = at;
        out.append(kCsvHeader);
        out.push_back('\n');
        continue;
      }
      if (row.empty()) continue;   // a blank row is no case
      if (!split) fields.clear();  // nothing of a row that does not read is echoed
      std::array<std::string_view, 4> entries{};
      bool whole = split;
      for (std::size_t c = 0; c < entries.size(); ++c) {
        if ((*columns)[c] < fields.size())
          entries[c] = fields[(*columns)[c]];
        else
          whole = false;
      }
      for (const std::string_view e : entries) {
        AppendCsvField(out, e);
        out.push_back(',');
      }
      if (!whole) {
        out.append(",,,,,,");
        AppendCsvField(out, Say(kRowError));
        out.push_back('\n');
        err.append("line " + std::to_string(lineNumber) + ": " + std::string(Say(kRowError)) +
                   "\n");
        allOk = false;
        continue;
      }
      // A field with a ";" or a line break is no number: the batch line then fails as its
      // field count does, which is the row's message.
      std::string batchLine;
      for (std::size_t c = 0; c < entries.size(); ++c) {
        if (c > 0) batchLine += ';';
        batchLine += entries[c];
      }
      line.clear();
      allOk &= ProcessBatchLine(batchLine, lineNumber, false, line, err, model);
      AppendResultFields(out, line.view());
      out.push_back('\n');
      out.maybeFlush();
    }
    if (block.tooLong) {
      // A row as any failing row, with nothing of it echoed; a header past the limit names no
      // columns, and the next row is none.
      ++lineNumber;
      err.append("line " + std::to_string(lineNumber) + ": " + std::string(Say(kLineTooLongError)) +
                 "\n");
      if (!columns) {
        err.flush();
        return false;
      }
      out.append(",,,,,,,,,,");
      AppendCsvField(out, Say(kLineTooLongError));
      out.push_back('\n');
      allOk = false;
    }
    out.flush();
    err.flush();
  }
  out.flush();
  err.flush();
  return allOk;
}

}  // namespace idcalc::cli
