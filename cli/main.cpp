// idcalc-cli: the calculator for scripts and batch work.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/json.h"
#include "cli/locale_separator.h"
#include "cli/output_buffer.h"
#include "cli/run_case.h"
#include "core/air_state.h"
#include "core/extended.h"
#include "core/number_text.h"

namespace {

using idcalc::cli::OutputBuffer;

constexpr int kCalculationFailed = 1;
constexpr int kBadUsage = 2;

constexpr std::string_view kUsage =
    "Usage: idcalc-cli [--json] [--decimal-separator C] TYPE FIRST SECOND PRESSURE\n"
    "       idcalc-cli --batch [--json] [--decimal-separator C] < cases\n"
    "\n"
    "Computes the state of moist air by the I-d diagram from a known pair of parameters and\n"
    "the barometric pressure (Pa; values below 1200 are taken as mmHg).\n"
    "\n"
    "TYPE  FIRST                       SECOND\n"
    "  1   moisture content d, g/kg    enthalpy I, kJ/kg\n"
    "  2   air temperature t, °C       enthalpy I, kJ/kg\n"
    "  3   air temperature t, °C       relative humidity F, %\n"
    "  4   air temperature t, °C       moisture content d, g/kg\n"
    "  5   air temperature t, °C       wet-bulb temperature, °C\n"
    "\n"
    "Options:\n"
    "  --json                 print one JSON object with every field of the state\n"
    "  --batch                read TYPE;FIRST;SECOND;PRESSURE lines from standard input and\n"
    "                         write one result line each (t;d;I;F;wet bulb;dew point)\n"
    "  --decimal-separator C  the decimal separator for reading and writing numbers\n"
    "                         (default: the locale's)\n"
    "  --help                 show this text\n"
    "\n"
    "Exit status: 0 on success, 1 when a calculation failed, 2 on bad usage.\n";

struct Options {
  bool json = false;
  bool batch = false;
  bool help = false;
  const char* separator = nullptr;
  unsigned jobs = 1;
  std::vector<std::string_view> positional;
};

// Only "--" words are options, so negative numbers pass as values; "--" ends the options.
bool ParseOptions(int argc, char** argv, Options& options) {
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsDone || !arg.starts_with("--")) {
      options.positional.push_back(arg);
    } else if (arg == "--") {
      optionsDone = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--jobs" && i + 1 < argc) {
      char* end;
      const unsigned long n = std::strtoul(argv[++i], &end, 10);
      if (*argv[i] < '0' || *argv[i] > '9' || *end != '\0' || n > 1024) return false;
      options.jobs = n == 0 ? idcalc::cli::EveryCore() : static_cast<unsigned>(n);
    } else if (arg == "--decimal-separator" && i + 1 < argc) {
      options.separator = argv[++i];
    } else if (arg.starts_with("--decimal-separator=")) {
      options.separator = argv[i] + std::strlen("--decimal-separator=");
    } else {
      return false;
    }
  }
  if (options.separator != nullptr && *options.separator == '\0') return false;
  return options.help ||
         (options.batch ? options.positional.empty() : options.positional.size() == 4);
}

int UsageError(std::string_view problem) {
  std::fprintf(stderr, "idcalc-cli: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kBadUsage;
}

int RunSingle(const Options& options, OutputBuffer& out) {
  const int inputType = idcalc::cli::ParseInputType(options.positional[0]);
  if (inputType == 0) return UsageError("TYPE must be one of 1 to 5");

  idcalc::CalcResult result;
  std::string error;
  const bool ok = idcalc::cli::RunCase(inputType, options.positional[1], options.positional[2],
                                       options.positional[3], result, error);
  if (options.json) {
    if (ok)
      idcalc::cli::AppendResultJson(out, idcalc::cli::JsonSeparator(idcalc::DecimalSeparator()));
    else
      idcalc::cli::AppendFailureJson(out, {{error}});
    out.push_back('\n');
  } else if (ok) {
    // The window shows the report's carriage returns as line breaks.
    for (const char c : result.report.view()) out.push_back(c == '\r' ? '\n' : c);
    out.append(result.wetBulb.text.view());
    out.push_back('\n');
    out.append(result.dewPoint.text.view());
    out.push_back('\n');
  }
  out.flush();
  if (ok) return 0;
  std::fprintf(stderr, "%s\n", error.c_str());
  return kCalculationFailed;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return UsageError("bad arguments");
  if (options.help) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }

  idcalc::InitFloatingPoint();
  const std::string localeSeparator = idcalc::cli::LocaleDecimalSeparator();
  idcalc::SetDecimalSeparator(options.separator != nullptr ? options.separator : localeSeparator);

  try {
    OutputBuffer out(STDOUT_FILENO);
    if (options.batch)
      return idcalc::cli::RunBatch(STDIN_FILENO, out, options.json, options.jobs)
                 ? 0
                 : kCalculationFailed;
    return RunSingle(options, out);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "idcalc-cli: %s\n", e.what());
    return kCalculationFailed;
  }
}
