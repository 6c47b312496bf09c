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
#include "cli/chain_command.h"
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
    "       idcalc-cli --batch [--json] [--decimal-separator C] [--jobs N] < cases\n"
    "       idcalc-cli --chain FILE.json [--json] [--decimal-separator C]\n"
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
    "                         write one result line each (t;d;I;F;wet bulb;dew point); a\n"
    "                         failing line is also named on standard error (line N: ...)\n"
    "  --jobs N               calculate a batch on N threads (default 1; 0: every core)\n"
    "  --chain FILE.json      print the table of a process chain file (states and processes)\n"
    "  --decimal-separator C  the decimal separator for reading and writing numbers\n"
    "                         (default: the locale's); not a digit, sign, e, E, ';',\n"
    "                         blank or control character\n"
    "  -h, --help             show this text\n"
    "  --version              show the version\n"
    "\n"
    "Exit status: 0 on success, 1 when a calculation failed, 2 on bad usage.\n";

struct Options {
  bool json = false;
  bool batch = false;
  bool help = false;
  bool version = false;
  const char* separator = nullptr;
  const char* chain = nullptr;
  unsigned jobs = 1;
  std::vector<std::string_view> positional;
};

// A character as a message names it: quoted when it prints, as U+XXXX otherwise.
std::string NameCharacter(std::string_view c) {
  const auto* b = reinterpret_cast<const unsigned char*>(c.data());
  if (c.size() == 1 && (b[0] < 0x20 || b[0] == 0x7F)) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", b[0]);
    return code;
  }
  if (c.size() == 2 && b[0] == 0xC2 && b[1] <= 0xA0) {  // C1 controls and the no-break space
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", b[1]);
    return code;
  }
  return "'" + std::string(c) + "'";
}

// Only "--" words and -h are options, so negative numbers pass as values; "--" ends the options.
// Returns what is wrong, or an empty text.
std::string ParseOptions(int argc, char** argv, Options& options) {
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string_view value;
    const bool hasValue = i + 1 < argc;
    if (optionsDone || (!arg.starts_with("--") && arg != "-h")) {
      options.positional.push_back(arg);
    } else if (arg == "--") {
      optionsDone = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--chain" || arg.starts_with("--chain=")) {
      if (arg == "--chain") {
        if (!hasValue) return "--chain needs a chain file";
        options.chain = argv[++i];
      } else {
        options.chain = argv[i] + std::strlen("--chain=");
      }
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--jobs" || arg.starts_with("--jobs=")) {
      if (arg == "--jobs") {
        if (!hasValue) return "--jobs needs a number of threads (0: every core)";
        value = argv[++i];
      } else {
        value = arg.substr(std::strlen("--jobs="));
      }
      char* end;
      const std::string text(value);
      const unsigned long n = std::strtoul(text.c_str(), &end, 10);
      if (text.empty() || text[0] < '0' || text[0] > '9' || *end != '\0' || n > 1024)
        return "--jobs needs a number of threads from 0 (every core) to 1024, not '" + text + "'";
      options.jobs = n == 0 ? idcalc::cli::EveryCore() : static_cast<unsigned>(n);
    } else if (arg == "--decimal-separator" || arg.starts_with("--decimal-separator=")) {
      if (arg == "--decimal-separator") {
        if (!hasValue) return "--decimal-separator needs a character";
        options.separator = argv[++i];
      } else {
        options.separator = argv[i] + std::strlen("--decimal-separator=");
      }
      const std::string_view c = options.separator;
      if (c.empty()) return "--decimal-separator needs a character";
      if (const std::string_view problem = idcalc::DecimalSeparatorProblem(c); !problem.empty())
        return "--decimal-separator cannot be " + NameCharacter(c) + ": " + std::string(problem);
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  if (options.help || options.version) return {};
  if (options.batch && options.chain != nullptr) return "--batch and --chain cannot go together";
  if (options.chain != nullptr) {
    if (!options.positional.empty())
      return "--chain reads its chain file, not '" + std::string(options.positional[0]) + "'";
    return {};
  }
  if (options.batch) {
    if (!options.positional.empty())
      return "--batch reads its cases from standard input, not from '" +
             std::string(options.positional[0]) + "'";
    return {};
  }
  constexpr const char* kNames[] = {"TYPE", "FIRST", "SECOND", "PRESSURE"};
  if (options.positional.size() < 4)
    return std::string(kNames[options.positional.size()]) + " missing";
  if (options.positional.size() > 4)
    return "unexpected argument '" + std::string(options.positional[4]) + "'";
  return {};
}

int UsageError(std::string_view problem) {
  std::fprintf(stderr, "idcalc-cli: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kBadUsage;
}

// The separator of the option, or the locale's when it can serve, or "." with a warning.
std::string ChosenSeparator(const Options& options) {
  if (options.separator != nullptr) return options.separator;
  const std::string locale = idcalc::cli::LocaleDecimalSeparator();
  if (const std::string_view problem = idcalc::DecimalSeparatorProblem(locale); !problem.empty()) {
    std::fprintf(stderr,
                 "idcalc-cli: the locale's decimal separator %s cannot be used (%.*s); using '.'\n",
                 NameCharacter(locale).c_str(), static_cast<int>(problem.size()), problem.data());
    return ".";
  }
  return locale;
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
  if (const std::string problem = ParseOptions(argc, argv, options); !problem.empty())
    return UsageError(problem);
  if (options.help) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("idcalc-cli %s\n", IDCALC_VERSION);
    return 0;
  }

  idcalc::InitFloatingPoint();
  idcalc::SetDecimalSeparator(ChosenSeparator(options));

  try {
    OutputBuffer out(STDOUT_FILENO);
    if (options.chain != nullptr)
      return idcalc::cli::RunChainCommand(options.chain, options.json, out);
    if (options.batch) {
      OutputBuffer err(STDERR_FILENO);
      return idcalc::cli::RunBatch(STDIN_FILENO, out, err, options.json, options.jobs)
                 ? 0
                 : kCalculationFailed;
    }
    return RunSingle(options, out);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "idcalc-cli: %s\n", e.what());
    return kCalculationFailed;
  }
}
