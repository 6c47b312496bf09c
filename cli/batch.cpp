// Batch mode: stream lines from a descriptor, one case each, one result line each.
#include "cli/batch.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "cli/json.h"
#include "cli/run_case.h"
#include "core/air_state.h"

namespace idcalc::cli {
namespace {

constexpr std::string_view kFieldCountError = "expected four fields: TYPE;FIRST;SECOND;PRESSURE";
constexpr std::string_view kInputTypeError = "TYPE must be one of 1 to 5";

void AppendLineError(OutputBuffer& out, bool json, std::string_view message) {
  if (json) {
    out.append("{\"error\":");
    AppendJsonString(out, message);
    out.push_back('}');
  } else {
    out.append("error: ");
    out.append(message);
  }
  out.push_back('\n');
}

}  // namespace

bool ProcessBatchLine(std::string_view line, bool json, OutputBuffer& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) return true;

  std::array<std::string_view, 4> fields;
  std::size_t count = 0;
  for (std::size_t start = 0;; ++count) {
    const std::size_t semicolon = line.find(';', start);
    if (count < fields.size())
      fields[count] =
          line.substr(start, semicolon == std::string_view::npos ? semicolon : semicolon - start);
    if (semicolon == std::string_view::npos) break;
    start = semicolon + 1;
  }
  if (count + 1 != fields.size()) {
    AppendLineError(out, json, kFieldCountError);
    return false;
  }
  const int inputType = ParseInputType(fields[0]);
  if (inputType == 0) {
    AppendLineError(out, json, kInputTypeError);
    return false;
  }

  static CalcResult result;
  static std::string error;
  const bool ok = RunCase(inputType, fields[1], fields[2], fields[3], result, error);
  if (json)
    AppendStateJson(out, ok ? &result : nullptr, error);
  else if (ok)
    AppendPlainResults(out);
  else {
    out.append("error: ");
    out.append(error);
  }
  out.push_back('\n');
  return ok;
}

bool RunBatch(int inFd, OutputBuffer& out, bool json) {
  constexpr std::size_t kChunk = 1 << 16;
  std::string pending;  // a line cut by the end of a read, carried into the next
  char buffer[kChunk];
  bool allOk = true;
  for (;;) {
    const ssize_t n = ::read(inFd, buffer, kChunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("read failed: ") + std::strerror(errno));
    }
    if (n == 0) break;
    std::string_view chunk(buffer, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = chunk.find('\n')) != std::string_view::npos;) {
      if (pending.empty()) {
        allOk &= ProcessBatchLine(chunk.substr(0, nl), json, out);
      } else {
        pending.append(chunk.substr(0, nl));
        allOk &= ProcessBatchLine(pending, json, out);
        pending.clear();
      }
      chunk.remove_prefix(nl + 1);
      out.maybeFlush();
    }
    pending.append(chunk);
  }
  if (!pending.empty()) allOk &= ProcessBatchLine(pending, json, out);
  out.flush();
  return allOk;
}

}  // namespace idcalc::cli
