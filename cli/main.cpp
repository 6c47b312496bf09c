// idcalc-cli: the calculator for scripts and batch work.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/chain_command.h"
#include "cli/failures.h"
#include "cli/json.h"
#include "cli/locale_separator.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/run_case.h"
#include "core/air_state.h"
#include "core/ashrae.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "fileio/console.h"
#include "text/separator_choice.h"
#include "text/terminal_text.h"

namespace {

using idcalc::cli::OutputBuffer;

using idcalc::cli::kBadUsage;
using idcalc::cli::kCalculationFailed;

constexpr std::string_view kUsage =
    "Usage: idcalc-cli [--model MODEL] [--json] [--decimal-separator C] TYPE FIRST SECOND "
    "PRESSURE\n"
    "       idcalc-cli --batch [--model MODEL] [--json] [--decimal-separator C] [--jobs N] < "
    "cases\n"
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
    "  --model MODEL          tables (the I-d diagram's band tables, the default) or ashrae\n"
    "                         (the ASHRAE Handbook's formulas: t from -100 to 100 °C, wet\n"
    "                         bulb and dew point below 0 °C; dry air has no dew point, an\n"
    "                         empty last field in a batch and null in JSON)\n"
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
    "Exit status: 0 on success, 1 when a calculation failed, 2 on bad usage, 3 when reading the\n"
    "input or writing the output failed, 4 when memory ran out, 5 when a thread of the batch\n"
    "could not be started.\n";

struct Options {
  bool json = false;
  bool batch = false;
  bool help = false;
  bool version = false;
  const char* separator = nullptr;
  const char* chain = nullptr;
  unsigned jobs = 1;
  idcalc::Model model = idcalc::Model::Tables;
  bool modelGiven = false;
  std::vector<std::string_view> positional;
};

constexpr idcalc::cli::OptionSpec kOptions[] = {
    {"--json", {}},
    {"--batch", {}},
    {"--help", {}},
    {"--version", {}},
    {"--chain", "--chain needs a chain file"},
    {"--model", idcalc::cli::kModelMissing},
    {"--jobs", "--jobs needs a number of threads (0: every core)"},
    {"--decimal-separator", "--decimal-separator needs a character"},
};

// Returns what is wrong, or an empty text.
std::string ParseOptions(int argc, char** argv, Options& options) {
  const auto take = [&](std::string_view name, std::string_view value) -> std::string {
    if (name == "--json") {
      options.json = true;
    } else if (name == "--batch") {
      options.batch = true;
    } else if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name == "--chain") {
      options.chain = value.data();  // the rest of an argv word, so NUL-terminated
    } else if (name == "--model") {
      options.modelGiven = true;
      return idcalc::cli::ParseModel(value, options.model);
    } else if (name == "--jobs") {
      char* end;
      const std::string text(value);
      const unsigned long n = std::strtoul(text.c_str(), &end, 10);
      if (text.empty() || text[0] < '0' || text[0] > '9' || *end != '\0' || n > 1024)
        return "--jobs needs a number of threads from 0 (every core) to 1024, not '" + text + "'";
      options.jobs = n == 0 ? idcalc::cli::EveryCore() : static_cast<unsigned>(n);
    } else if (name == "--decimal-separator") {
      if (value.empty()) return "--decimal-separator needs a character";
      options.separator = value.data();
      if (const std::string_view problem = idcalc::DecimalSeparatorProblem(value); !problem.empty())
        return "--decimal-separator cannot be " + idcalc::CharacterName(value) + ": " +
               std::string(problem);
    }
    return {};
  };
  if (std::string problem =
          idcalc::cli::ParseOptions(argc, argv, kOptions, take, options.positional);
      !problem.empty())
    return problem;
  if (options.help || options.version) return {};
  if (options.batch && options.chain != nullptr) return "--batch and --chain cannot go together";
  if (options.chain != nullptr) {
    // A chain is calculated in the model its file names.
    if (options.modelGiven) return "--model does not apply to --chain";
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

// The problem repeats the arguments, shown as TerminalText.
int UsageError(std::string_view problem) {
  std::fprintf(stderr, "idcalc-cli: %s\n%.*s", idcalc::TerminalText(problem).c_str(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kBadUsage;
}

// The separator of the option, or the locale's when it can serve, or "." with a warning.
std::string ChosenSeparator(const Options& options) {
  if (options.separator != nullptr) return options.separator;
  std::string warning;
  std::string separator =
      idcalc::SeparatorForLocale(idcalc::cli::LocaleDecimalSeparator(), warning);
  if (!warning.empty())
    std::fprintf(stderr, "idcalc-cli: %s\n", idcalc::TerminalText(warning).c_str());
  return separator;
}

int RunSingle(const Options& options, OutputBuffer& out) {
  const int inputType = idcalc::cli::ParseInputType(options.positional[0]);
  if (inputType == 0) return UsageError(idcalc::kInputTypeMessage);

  idcalc::CalcResult result;
  std::string error;
  idcalc::ashrae::State state;
  const bool ashrae = options.model == idcalc::Model::Ashrae;
  const bool ok =
      ashrae ? idcalc::cli::RunAshraeCase(inputType, options.positional[1], options.positional[2],
                                          options.positional[3], state, result, error)
             : idcalc::cli::RunCase(inputType, options.positional[1], options.positional[2],
                                    options.positional[3], result, error);
  if (options.json) {
    if (ashrae && ok)
      idcalc::cli::AppendAshraeJson(out, inputType, state, result);
    else if (ashrae)
      idcalc::cli::AppendAshraeFailureJson(out, inputType, {{error}});
    else if (ok)
      idcalc::cli::AppendResultJson(out, idcalc::airState,
                                    idcalc::cli::JsonSeparator(idcalc::DecimalSeparator()));
    else
      idcalc::cli::AppendFailureJson(out, idcalc::airState, {{error}});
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
  std::fprintf(stderr, "%s\n", idcalc::TerminalText(error).c_str());
  return kCalculationFailed;
}

int Run(int argc, char** argv) {
  Options options;
  if (const std::string problem = ParseOptions(argc, argv, options); !problem.empty())
    return UsageError(problem);
  if (options.help) return idcalc::cli::PrintToStdout(kUsage);
  if (options.version)
    return idcalc::cli::PrintToStdout(std::string("idcalc-cli ") + IDCALC_VERSION + "\n");

  idcalc::InitFloatingPoint();
  idcalc::SetDecimalSeparator(ChosenSeparator(options));

  OutputBuffer out(STDOUT_FILENO);
  if (options.chain != nullptr)
    return idcalc::cli::RunChainCommand(options.chain, options.json, out);
  if (options.batch) {
    OutputBuffer err(STDERR_FILENO);
    return idcalc::cli::RunBatch(STDIN_FILENO, out, err, options.json, options.jobs, options.model)
               ? 0
               : kCalculationFailed;
  }
  return RunSingle(options, out);
}

}  // namespace

int main(int argc, char** argv) {
  idcalc::fileio::PrepareStandardStreams();
  argv = idcalc::fileio::Utf8Arguments(argc, argv);
  return idcalc::cli::RunGuarded("idcalc-cli", [&] { return Run(argc, argv); });
}
