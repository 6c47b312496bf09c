// Batch mode: stream lines from a descriptor, one case each, one result line each, computing only
// what is printed and carrying faults out of the core without exceptions.
#include "cli/batch.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "cli/json.h"
#include "cli/run_case.h"
#include "core/air_state.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/request.h"
#include "core/tables_model.h"
#include "text/terminal_text.h"

namespace idcalc::cli {
namespace {

constexpr std::string_view kFieldCountError = "expected four fields: TYPE;FIRST;SECOND;PRESSURE";

// A message's pieces, the middle one (which may repeat the input) shown as TerminalText.
void AppendShown(OutputBuffer& out, const MessageText& message) {
  out.append(message.pieces[0]);
  const std::string_view input = message.pieces[1];
  char* const start = out.tail(TerminalTextRoom(input.size()));
  out.commit(static_cast<std::size_t>(WriteTerminalText(start, input) - start));
  out.append(message.pieces[2]);
}

// "line N: " and the message on standard error, so a user watching the terminal sees which input
// line failed while standard output keeps one line per case.
void ReportLine(OutputBuffer& err, std::uint64_t lineNumber, const MessageText& message) {
  char* const start = err.tail(32);
  char* o = start;
  std::memcpy(o, "line ", 5);
  o = bulk::WriteDecimal(o + 5, lineNumber);
  *o++ = ':';
  *o++ = ' ';
  err.commit(static_cast<std::size_t>(o - start));
  AppendShown(err, message);
  err.push_back('\n');
}

void AppendLineError(OutputBuffer& out, OutputBuffer& err, std::uint64_t lineNumber, bool json,
                     std::string_view message) {
  ReportLine(err, lineNumber, {{message}});
  if (json) {
    AppendErrorJson(out, {{message}});
  } else {
    out.append("error: ");
    out.append(message);
  }
  out.push_back('\n');
}

// Every case starts from a fresh state holding its input type.
[[gnu::always_inline]] inline void FreshState(AirState& s, int inputType) {
  s = AirState{};
  s.inputType = inputType;
}

// The six results of the table model's state and the line feed, its properties constants here.
void AppendPlainResult(OutputBuffer& out, const AirState& s, const DecimalBytes& separator) {
  constexpr Model kTables(kTablesModel);
  char* const start = out.tail(kPlainResultRoom);
  char* const end = WritePlainResult(start, separator, s, Gives(kTables, s.wetBulb, s.airTemp),
                                     s.moisture.raw != 0 && Gives(kTables, s.dewPoint, s.airTemp));
  out.commit(static_cast<std::size_t>(end - start));
}

// The same of any model's state.
void AppendPlainResult(OutputBuffer& out, Model m, const Reading& r,
                       const DecimalBytes& separator) {
  const struct {
    Fixed4 airTemp, moisture, enthalpy, humidity, wetBulb, dewPoint;
  } s{r.t, r.d, r.I, r.F, r.wetBulb, r.dewPoint};
  char* const start = out.tail(kPlainResultRoom);
  char* const end = WritePlainResult(start, separator, s, Gives(m, r.wetBulb, r.t),
                                     r.hasDewPoint && Gives(m, r.dewPoint, r.t));
  out.commit(static_cast<std::size_t>(end - start));
}

void AppendFailure(OutputBuffer& out, OutputBuffer& err, std::uint64_t lineNumber, bool json,
                   const BatchFormat& format, const ModelState& s, const CalcFault& fault,
                   std::string_view text) {
  const MessageText message = ErrorBoxPieces(fault, text);
  ReportLine(err, lineNumber, message);
  if (json) {
    AppendFailureJson(out, format.model, s, message);
  } else {
    out.append("error: ");
    AppendShown(out, message);
  }
  out.push_back('\n');
}

// How the batch's loops calculate a case: the model is a compile-time parameter of them, so that
// the table model's plain case, which has an instruction budget (docs/benchmarks.md), runs its
// mode routine on the batch's state and writes from it with nothing to test on the way. Every
// model, the table model too, calculates through its table in the other kernel.
enum class Kernel { TableModel, AnyModel };

Kernel KernelFor(Model m) {
  if (m == Model(kTablesModel)) return Kernel::TableModel;
  return Kernel::AnyModel;
}

// The case after its three conversions: the request's stores, the model's calculation, the line.
template <Kernel kKernel>
[[gnu::always_inline]] inline bool RunValues(int inputType, long double first, long double second,
                                             long double pressure, std::uint64_t lineNumber,
                                             bool json, const BatchFormat& format, AirState& s,
                                             OutputBuffer& out, OutputBuffer& err) {
  CalcFault fault;
  if constexpr (kKernel == Kernel::TableModel) {
    if (TryEnterValues(s, inputType, first, second, pressure, fault) &&
        TryRunMode(s, inputType, fault)) {
      if (json) {
        AppendStateJson(out, format.model, StateOf(s, inputType), format.json);
        out.push_back('\n');
      } else {
        AppendPlainResult(out, s, format.plain);
      }
      return true;
    }
    AppendFailure(out, err, lineNumber, json, format, StateOf(s, inputType), fault, {});
    return false;
  } else {
    ModelState state;
    if (TryCalculateValues(format.model, s, inputType, first, second, pressure, state, fault)) {
      if (json) {
        AppendStateJson(out, format.model, state, format.json);
        out.push_back('\n');
      } else {
        AppendPlainResult(out, format.model, ReadingOf(state), format.plain);
      }
      return true;
    }
    AppendFailure(out, err, lineNumber, json, format, state, fault, {});
    return false;
  }
}

template <Kernel kKernel>
bool ProcessLine(std::string_view line, std::uint64_t lineNumber, bool json,
                 const BatchFormat& format, AirState& s, OutputBuffer& out, OutputBuffer& err) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) {  // an empty line gives an empty line, so output lines match input lines
    out.push_back('\n');
    return true;
  }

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
    AppendLineError(out, err, lineNumber, json, kFieldCountError);
    return false;
  }
  const int inputType = ParseInputType(fields[0]);
  if (inputType == 0) {
    AppendLineError(out, err, lineNumber, json, kInputTypeMessage);
    return false;
  }

  FreshState(s, inputType);
  // The conversions in order; the first text that fails names the error, and the values
  // converted before it stay stored, as the request leaves them.
  const std::string_view separator = DecimalSeparator();
  long double values[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!TryTextToValue(fields[i + 1], separator, values[i])) {
      AppendFailure(out, err, lineNumber, json, format, StateOf(s, inputType),
                    {FaultKind::Conversion, {}}, fields[i + 1]);
      return false;
    }
    if (i == 0) s.firstValue = values[0];
    if (i == 1) s.secondValue = values[1];
  }
  return RunValues<kKernel>(inputType, values[0], values[1], values[2], lineNumber, json, format, s,
                            out, err);
}

// The common lines of a model that calculates many at once (ModelDef::calculateMany) wait here,
// up to kSize of them, to be calculated together and written in their order.
struct Group {
  static constexpr std::size_t kSize = 16;
  StoredPair pairs[kSize];
  std::uint64_t lineNumbers[kSize];
  ModelState states[kSize];
  bool ok[kSize];
  CalcFault faults[kSize];
  std::size_t count = 0;
};

// Calculates and writes the waiting cases; returns false when one of them failed.
bool RunGroup(Group& group, bool json, const BatchFormat& format, OutputBuffer& out,
              OutputBuffer& err) {
  if (group.count == 0) return true;
  bool allOk = true;
  format.model->calculateMany(group.pairs, group.count, group.states, group.ok, group.faults);
  for (std::size_t i = 0; i < group.count; ++i) {
    const ModelState& state = group.states[i];
    if (!group.ok[i]) {
      AppendFailure(out, err, group.lineNumbers[i], json, format, state, group.faults[i], {});
      allOk = false;
      err.maybeFlush();
    } else if (json) {
      AppendStateJson(out, format.model, state, format.json);
      out.push_back('\n');
    } else {
      AppendPlainResult(out, format.model, ReadingOf(state), format.plain);
    }
    out.maybeFlush();
  }
  group.count = 0;
  return allOk;
}

template <Kernel kKernel>
bool ProcessBlockIn(std::string_view block, std::uint64_t& lineNumber, bool json,
                    const BatchFormat& format, AirState& state, OutputBuffer& out,
                    OutputBuffer& err) {
  bool allOk = true;
  const char* p = block.data();
  const char* const end = p + block.size();
  struct None {};
  [[maybe_unused]] std::conditional_t<kKernel == Kernel::AnyModel, Group, None> group;
  [[maybe_unused]] bool grouped = false;
  if constexpr (kKernel == Kernel::AnyModel) grouped = format.model->calculateMany != nullptr;
  while (p != end) {
    // The common line, read in one pass: a TYPE digit and three plain numbers.
    const unsigned type = static_cast<unsigned char>(p[0]) - '1';
    if (type < 5 && p[1] == ';' && format.plainReading) {
      long double first = 0, second = 0, pressure = 0;
      const char* q = ReadPlainNumber(p + 2, format.plain, first);
      q = q != nullptr && *q == ';' ? ReadPlainNumber(q + 1, format.plain, second) : nullptr;
      q = q != nullptr && *q == ';' ? ReadPlainNumber(q + 1, format.plain, pressure) : nullptr;
      // The block ends in a line feed, which no number takes, so q is inside it.
      if (q != nullptr && (*q == '\n' || (*q == '\r' && q[1] == '\n'))) {
        const int inputType = static_cast<int>(type) + 1;
        // A plain line shows only what its calculation writes, and no routine reads a field
        // before its own calculation has written it (the calculation fuzz target checks that
        // the outcome never depends on the state before): so only a JSON line, which shows a
        // failed calculation's whole state, needs the fresh one.
        if (json)
          FreshState(state, inputType);
        else
          state.inputType = inputType;
        p = q + (*q == '\n' ? 1 : 2);
        if constexpr (kKernel == Kernel::AnyModel) {
          if (grouped) {
            // Stored now, calculated with the group; a failed store writes the cases before it
            // first, as the request leaves its state.
            CalcFault fault;
            if (TryEnterValues(state, inputType, first, second, pressure, fault)) {
              group.pairs[group.count] = {inputType, state.*kFirstEntry[type],
                                          state.*kSecondEntry[type], state.barInput};
              group.lineNumbers[group.count++] = lineNumber++;
              if (group.count == Group::kSize) allOk &= RunGroup(group, json, format, out, err);
              continue;
            }
            allOk &= RunGroup(group, json, format, out, err);
            AppendFailure(out, err, lineNumber++, json, format, StateOf(state, inputType), fault,
                          {});
            out.maybeFlush();
            allOk = false;
            err.maybeFlush();
            continue;
          }
        }
        const bool ok = RunValues<kKernel>(inputType, first, second, pressure, lineNumber++, json,
                                           format, state, out, err);
        out.maybeFlush();
        if (!ok) {  // only a failing case writes to standard error
          allOk = false;
          err.maybeFlush();
        }
        continue;
      }
    }
    if constexpr (kKernel == Kernel::AnyModel) allOk &= RunGroup(group, json, format, out, err);
    const char* const nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    allOk &= ProcessLine<kKernel>({p, static_cast<std::size_t>(nl - p)}, lineNumber++, json, format,
                                  state, out, err);
    p = nl + 1;
    out.maybeFlush();
    err.maybeFlush();
  }
  if constexpr (kKernel == Kernel::AnyModel) allOk &= RunGroup(group, json, format, out, err);
  return allOk;
}

}  // namespace

BatchFormat BatchFormat::Current(Model model) {
  const std::string_view separator = DecimalSeparator();
  // A separator that the line syntax uses itself is left to the full reading of each field.
  const bool plainReading = separator != ";" && separator != "\n" && separator != "\r";
  return {DecimalBytes::Of(separator), JsonSeparator(separator), plainReading, model};
}

bool ProcessBatchLine(std::string_view line, std::uint64_t lineNumber, bool json, OutputBuffer& out,
                      OutputBuffer& err, Model model) {
  AirState state;
  const BatchFormat format = BatchFormat::Current(model);
  if (KernelFor(model) == Kernel::TableModel)
    return ProcessLine<Kernel::TableModel>(line, lineNumber, json, format, state, out, err);
  return ProcessLine<Kernel::AnyModel>(line, lineNumber, json, format, state, out, err);
}

bool ProcessBatchBlock(std::string_view block, std::uint64_t& lineNumber, bool json,
                       const BatchFormat& format, AirState& state, OutputBuffer& out,
                       OutputBuffer& err) {
  if (KernelFor(format.model) == Kernel::TableModel)
    return ProcessBlockIn<Kernel::TableModel>(block, lineNumber, json, format, state, out, err);
  return ProcessBlockIn<Kernel::AnyModel>(block, lineNumber, json, format, state, out, err);
}

bool ProcessReadBlock(const LineReader::Block& block, std::uint64_t& lineNumber, bool json,
                      const BatchFormat& format, AirState& state, OutputBuffer& out,
                      OutputBuffer& err) {
  bool ok = ProcessBatchBlock(block.lines, lineNumber, json, format, state, out, err);
  if (block.tooLong) {
    AppendLineError(out, err, lineNumber++, json, Say(kLineTooLongError));
    ok = false;
  }
  return ok;
}

bool RunBatch(int inFd, OutputBuffer& out, OutputBuffer& err, bool json, unsigned jobs,
              Model model) {
  if (jobs > 1) return RunBatchJobs(inFd, out, err, json, jobs, model);
  std::uint64_t lineNumber = 1;
  const BatchFormat format = BatchFormat::Current(model);
  LineReader reader(inFd, kBlockBytes, kBlockPadding);
  AirState state;  // the batch's own, not the thread's airState
  bool allOk = true;
  for (LineReader::Block block; reader.Next(block);) {
    allOk &= ProcessReadBlock(block, lineNumber, json, format, state, out, err);
    // Before waiting for more input: what is done so far reaches the terminal.
    out.flush();
    err.flush();
  }
  out.flush();
  err.flush();
  return allOk;
}

}  // namespace idcalc::cli
