// idcalc-cli: the calculator for scripts and batch work.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/chain_command.h"
#include "cli/csv_batch.h"
#include "cli/failures.h"
#include "cli/json.h"
#include "cli/locale_separator.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/run_case.h"
#include "core/air_state.h"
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
    "       idcalc-cli --batch --csv [--model MODEL] < cases.csv\n"
    "       idcalc-cli --chain FILE.json [--altitude M] [--zone KEY] [--json]\n"
    "                  [--decimal-separator C]\n"
    "       idcalc-cli --altitude M [--model MODEL] [--json] [--decimal-separator C]\n"
    "                  [TYPE FIRST SECOND]\n"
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
    "  --csv                  with --batch: read CSV with a header row naming the columns\n"
    "                         type, first, second and pressure (numbers with '.'), and write\n"
    "                         CSV: the header type,first,second,pressure,t,d,I,F,wetBulb,\n"
    "                         dewPoint,error, then each row's entries, results and message\n"
    "  --jobs N               calculate a batch on N threads (default 1; 0: every core)\n"
    "  --chain FILE.json      print the table of a process chain file (states and processes)\n"
    "  --zone KEY             with --chain, a column of where each state lies in the comfort\n"
    "                         zone KEY: gost-residential-cold, gost-residential-warm,\n"
    "                         gost-public-cold, gost-public-warm (GOST 30494-2011) or a\n"
    "                         zone the chain file names\n"
    "  --altitude M           the standard atmosphere's pressure at M metres above sea level\n"
    "                         (-500 to 11000; ASHRAE Handbook - Fundamentals 2017, ch. 1,\n"
    "                         eq. 3) in place of PRESSURE; with --chain, the chain at that\n"
    "                         pressure; alone, prints that pressure in Pa\n"
    "  --decimal-separator C  the decimal separator for reading and writing numbers\n"
    "                         (default: the locale's); not a digit, sign, e, E, ';',\n"
    "                         blank or control character\n"
    "  --lang LANG            ru or en: the language of the report, the chain's table and\n"
    "                         the messages (default: English for an en_* locale in LC_ALL,\n"
    "                         LC_MESSAGES or LANG, else Russian; on Windows, where they are\n"
    "                         unset, the display language's); numbers, JSON keys and\n"
    "                         files are the same in both\n"
    "  -h, --help             show this text\n"
    "  --version              show the version\n"
    "\n"
    "Exit status: 0 on success, 1 when a calculation failed, 2 on bad usage, 3 when reading the\n"
    "input or writing the output failed, 4 when memory ran out, 5 when a thread of the batch\n"
    "could not be started.\n";

struct Options {
  bool json = false;
  bool batch = false;
  bool csv = false;
  bool jobsGiven = false;
  bool help = false;
  bool version = false;
  const char* separator = nullptr;
  const char* chain = nullptr;
  const char* altitude = nullptr;  // metres, read once the separator is known
  const char* zone = nullptr;      // a zone's key, resolved with the chain
  unsigned jobs = 1;
  idcalc::Model model;
  bool modelGiven = false;
  idcalc::Language language = idcalc::LanguageOfEnvironment();
  std::vector<std::string_view> positional;
};

constexpr idcalc::cli::OptionInfo kOptions[] = {
    {"--json", {}},
    {"--batch", {}},
    {"--csv", {}},
    {"--help", {}},
    {"--version", {}},
    {"--chain", "--chain needs a chain file"},
    {"--altitude", idcalc::cli::kAltitudeMissing},
    {"--zone", idcalc::cli::kZoneMissing},
    {"--model", idcalc::cli::kModelMissing},
    {"--jobs", "--jobs needs a number of threads (0: every core)"},
    {"--decimal-separator", "--decimal-separator needs a character"},
    {"--lang", idcalc::cli::kLanguageMissing},
};

// Returns what is wrong, or an empty text.
std::string ParseOptions(int argc, char** argv, Options& options) {
  const auto take = [&](std::string_view name, std::string_view value) -> std::string {
    if (name == "--json") {
      options.json = true;
    } else if (name == "--batch") {
      options.batch = true;
    } else if (name == "--csv") {
      options.csv = true;
    } else if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name == "--chain") {
      options.chain = value.data();  // the rest of an argv word, so NUL-terminated
    } else if (name == "--altitude") {
      options.altitude = value.data();
    } else if (name == "--zone") {
      options.zone = value.data();
    } else if (name == "--lang") {
      return idcalc::cli::ParseLanguage(value, options.language);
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
      options.jobsGiven = true;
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
  if (options.csv) {
    // CSV has its own syntax: "," between fields, so "." in numbers.
    if (!options.batch) return "--csv goes with --batch";
    if (options.json) return "--csv and --json cannot go together";
    if (options.separator != nullptr) return "--csv reads and writes numbers with '.'";
    if (options.jobsGiven) return "--jobs does not apply to --csv";
  }
  if (options.zone != nullptr && options.chain == nullptr)
    return "--zone goes with --chain: it marks where the chain's states lie";
  if (options.chain != nullptr) {
    // A chain is calculated in the model its file names.
    if (options.modelGiven) return "--model does not apply to --chain";
    if (!options.positional.empty())
      return "--chain reads its chain file, not '" + std::string(options.positional[0]) + "'";
    return {};
  }
  if (options.batch) {
    if (options.altitude != nullptr)
      return "--altitude does not apply to --batch: each line gives its pressure (idcalc-cli "
             "--altitude M prints the pressure at M metres)";
    if (!options.positional.empty())
      return "--batch reads its cases from standard input, not from '" +
             std::string(options.positional[0]) + "'";
    return {};
  }
  if (options.altitude != nullptr) {
    // The height gives the pressure: TYPE FIRST SECOND, or nothing to print the pressure alone.
    if (options.positional.size() > 3)
      return "unexpected argument '" + std::string(options.positional[3]) +
             "': --altitude gives the pressure";
    if (!options.positional.empty() && options.positional.size() < 3)
      return std::string(options.positional.size() == 1 ? "FIRST" : "SECOND") + " missing";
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

int RunSingle(const Options& options, std::string_view pressure, OutputBuffer& out) {
  const int inputType = idcalc::cli::ParseInputType(options.positional[0]);
  if (inputType == 0) return UsageError(idcalc::kInputTypeMessage);

  idcalc::CalcResult result;
  std::string error;
  idcalc::ModelState state;
  const bool ok = idcalc::cli::RunCase(options.model, inputType, options.positional[1],
                                       options.positional[2], pressure, state, result, error);
  if (options.json) {
    if (ok)
      idcalc::cli::AppendStateJson(out, options.model, state,
                                   idcalc::cli::JsonSeparator(idcalc::DecimalSeparator()));
    else
      idcalc::cli::AppendFailureJson(out, options.model, state, {{error}});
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
  idcalc::SetLanguage(options.language);
  idcalc::SetDecimalSeparator(options.csv ? std::string(".") : ChosenSeparator(options));

  OutputBuffer out(STDOUT_FILENO);
  std::optional<idcalc::Fixed4> altitudePressure;
  if (options.altitude != nullptr) {
    idcalc::Fixed4 p;
    if (const std::string problem = idcalc::cli::AltitudePressure(options.altitude, p);
        !problem.empty())
      return UsageError(problem);
    altitudePressure = p;
  }
  if (options.chain != nullptr)
    return idcalc::cli::RunChainCommand(options.chain, options.json, out, altitudePressure,
                                        options.zone);
  // The pressure written as it would be typed, so that the case reads it back as it is.
  std::string pressure;
  if (altitudePressure) {
    char text[idcalc::kMaxFixed4Text];
    pressure.assign(text,
                    idcalc::Fixed4ToText(*altitudePressure, idcalc::DecimalSeparator(), text));
  }
  if (altitudePressure && options.positional.empty()) {
    out.append(options.json ? "{\"pressure\":" + idcalc::Fixed4ToText(*altitudePressure) + "}\n"
                            : pressure + "\n");
    out.flush();
    return 0;
  }
  if (options.batch) {
    OutputBuffer err(STDERR_FILENO);
    if (options.csv)
      return idcalc::cli::RunCsvBatch(STDIN_FILENO, out, err, options.model) ? 0
                                                                             : kCalculationFailed;
    return idcalc::cli::RunBatch(STDIN_FILENO, out, err, options.json, options.jobs, options.model)
               ? 0
               : kCalculationFailed;
  }
  return RunSingle(options, altitudePressure ? std::string_view(pressure) : options.positional[3],
                   out);
}

}  // namespace

int main(int argc, char** argv) {
  idcalc::fileio::PrepareStandardStreams();
  argv = idcalc::fileio::Utf8Arguments(argc, argv);
  return idcalc::cli::RunGuarded("idcalc-cli", [&] { return Run(argc, argv); });
}
