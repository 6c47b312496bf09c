// idcalc-diagram: the I-d diagram with a calculated state or a process chain, written to PDF,
// SVG, PNG or JSON.
#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/chain_command.h"
#include "cli/failures.h"
#include "cli/locale_separator.h"
#include "cli/options.h"
#include "cli/run_case.h"
#include "core/air_state.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/fault_texts.h"
#include "core/number_text.h"
#include "diagram/geometry.h"
#include "diagram/state_point.h"
#include "fileio/console.h"
#include "process/chain_file.h"
#include "render/diagram_export.h"
#include "render/diagram_layout.h"
#include "render/title_block.h"
#include "text/entry.h"
#include "text/separator_choice.h"
#include "text/terminal_text.h"
#include "translations/translations.h"

namespace {

using idcalc::cli::kBadUsage;
constexpr int kFailed = idcalc::cli::kCalculationFailed;

constexpr std::string_view kUsage =
    "Usage: idcalc-diagram [options] FILE TYPE FIRST SECOND PRESSURE\n"
    "       idcalc-diagram [options] FILE PRESSURE\n"
    "       idcalc-diagram [options] --chain CHAIN.json FILE\n"
    "       idcalc-diagram [options] --altitude M FILE [TYPE FIRST SECOND]\n"
    "\n"
    "Draws the I-d diagram at the barometric pressure (Pa; values below 1200 are taken as mmHg)\n"
    "with the state calculated from TYPE, FIRST and SECOND (as idcalc-cli takes them), or without\n"
    "a state; with --chain, the process chain of that file at its own pressure, with its table,\n"
    "as the diagram window draws it. FILE's extension gives the format: .pdf (one landscape A4\n"
    "page, vectors), .svg, .png, or .json (the diagram's data: every line and point as exact\n"
    "decimal numbers; with a chain, its table as the member \"chain\").\n"
    "\n"
    "Options:\n"
    "  --chain CHAIN.json     draw the process chain of that file, at its pressure, with its "
    "table\n"
    "  --altitude M           the standard atmosphere's pressure at M metres above sea level\n"
    "                         (-500 to 11000; ASHRAE Handbook - Fundamentals 2017, ch. 1,\n"
    "                         eq. 3) in place of PRESSURE; with --chain, the chain at it\n"
    "  --zone KEY             shade the comfort zone KEY: gost-residential-cold,\n"
    "                         gost-residential-warm, gost-public-cold, gost-public-warm\n"
    "                         (GOST 30494-2011), or with --chain a zone the file names; the\n"
    "                         chain's table then says where each state lies in it\n"
    "  --model MODEL          tables (the I-d diagram's band tables, the default) or ashrae (the\n"
    "                         ASHRAE Handbook's formulas); not with --chain: a chain is drawn\n"
    "                         in the model its file names\n"
    "  --compare-models       also draw the other model's saturation curve, thin and dashed\n"
    "  --size WxH             pixels of an SVG or PNG, each side 1 to 20000 (default 1754x1240)\n"
    "  --view TMIN:TMAX:DMAX  show only temperatures TMIN to TMAX (°C) and d from 0 to DMAX\n"
    "                         (g/kg), e.g. -20:10:4 for the winter corner; '.' or ',' in them;\n"
    "                         -100 <= TMIN < TMAX <= 100, 0.01 <= DMAX <= 1000\n"
    "  --decimal-separator C  the decimal separator for reading the values and for the labels\n"
    "                         (default: the locale's); not a digit, sign, e, E, ';', blank,\n"
    "                         control, format or combining character\n"
    "  --lang LANG            ru or en: the language of the diagram's words and the messages\n"
    "                         (default: English for an en_* locale in LC_ALL, LC_MESSAGES or\n"
    "                         LANG, else Russian; on Windows, where they are unset, the\n"
    "                         display language's)\n"
    "  -h, --help             show this text\n"
    "  --version              show the version\n"
    "\n"
    "Exit status: 0 on success, 1 when the calculation, the chain file or writing failed, 2 on\n"
    "bad usage, 3 when standard output could not be written, 4 when memory ran out.\n";

constexpr idcalc::cli::OptionInfo kOptions[] = {
    {"--help", {}},
    {"--version", {}},
    {"--chain", "--chain needs a chain file"},
    {"--altitude", idcalc::cli::kAltitudeMissing},
    {"--zone", idcalc::cli::kZoneMissing},
    {"--size", "--size needs WxH, e.g. 1600x1000"},
    {"--view", "--view needs TMIN:TMAX:DMAX, e.g. -20:10:4"},
    {"--decimal-separator", "--decimal-separator needs a character"},
    {"--model", idcalc::cli::kModelMissing},
    {"--compare-models", {}},
    {"--lang", idcalc::cli::kLanguageMissing},
};

struct Options {
  bool help = false, version = false;
  QSize size = idcalc::render::kDefaultImageSize;
  std::string separator;  // empty: the locale's
  const char* chain = nullptr;
  const char* altitude = nullptr;      // metres, read once the separator is known
  const char* zone = nullptr;          // a zone's key, resolved with the chain
  std::optional<idcalc::Model> model;  // none given: the tables, or a chain's own
  bool compare = false;
  idcalc::Language language = idcalc::LanguageOfEnvironment();
  std::optional<QRectF> view;  // the scene's default view when none
  std::vector<std::string_view> positional;
};

// The problem repeats the arguments, shown as TerminalText.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "idcalc-diagram: %s\n%.*s", idcalc::TerminalText(problem).c_str(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kBadUsage;
}

// A side of up to five digits; whether it lies within the exporter's bounds is judged apart.
bool ParseSize(std::string_view text, QSize& size) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto number = [](std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 5) return false;
    out = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  int w = 0, h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
  size = QSize(w, h);
  return true;
}

// The views that show a part of some model's diagram: temperatures within the widest model's,
// -100 to +100 °C, at least 0.1 K apart, and d from 0 to at most 1000 g/kg, at least 0.01 wide.
// Beyond them the frame is no diagram (a view of 1e300 K has no line to draw, and its scale
// overflows).
constexpr double kViewLowestTemp = -100, kViewHighestTemp = 100, kViewLeastSpan = 0.1;
constexpr double kViewLeastMoisture = 0.01, kViewMostMoisture = 1000;

// "TMIN:TMAX:DMAX", each a decimal number with '.' or ',', within the bounds above.
bool ParseView(std::string_view text, double& tMin, double& tMax, double& dMax) {
  double* values[] = {&tMin, &tMax, &dMax};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? text.find(':') : text.size();
    if (end == std::string_view::npos) return false;
    std::string part(text.substr(0, end));
    for (char& c : part)
      if (c == ',') c = '.';
    const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), *values[i]);
    if (error != std::errc() || ptr != part.data() + part.size() || !std::isfinite(*values[i]))
      return false;
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  // (The span as typed: 10.1 - 10 is a hair below 0.1 in binary.)
  return tMin >= kViewLowestTemp && tMax <= kViewHighestTemp &&
         tMax - tMin >= kViewLeastSpan * (1 - 1e-9) && dMax >= kViewLeastMoisture &&
         dMax <= kViewMostMoisture;
}

std::string ParseOptions(int argc, char** argv, Options& options) {
  const auto take = [&](std::string_view name, std::string_view value) -> std::string {
    if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name == "--model") {
      return idcalc::cli::ParseModel(value, options.model.emplace());
    } else if (name == "--lang") {
      return idcalc::cli::ParseLanguage(value, options.language);
    } else if (name == "--compare-models") {
      options.compare = true;
    } else if (name == "--altitude") {
      options.altitude = value.data();
    } else if (name == "--zone") {
      options.zone = value.data();
    } else if (name == "--chain") {
      if (value.empty()) return "--chain needs a chain file";
      options.chain = value.data();  // the rest of an argv word, so NUL-terminated
    } else if (name == "--size") {
      if (!ParseSize(value, options.size)) return "--size needs WxH, e.g. 1600x1000";
      constexpr int kMost = idcalc::render::kMaxImageSide;
      if (options.size.width() < 1 || options.size.height() < 1 || options.size.width() > kMost ||
          options.size.height() > kMost)
        return "--size cannot be " + std::string(value) + ": each side is 1 to " +
               std::to_string(kMost) + " pixels";
    } else if (name == "--view") {
      double tMin = 0, tMax = 0, dMax = 0;
      if (!ParseView(value, tMin, tMax, dMax))
        return "--view needs TMIN:TMAX:DMAX with -100 <= TMIN < TMAX <= 100 (°C, at least 0.1 "
               "apart) and 0.01 <= DMAX <= 1000 (g/kg), e.g. -20:10:4";
      options.view = idcalc::render::ViewOfTemperatures(tMin, tMax, dMax);
    } else if (name == "--decimal-separator") {
      if (value.empty()) return "--decimal-separator needs a character";
      if (const std::string_view problem = idcalc::DecimalSeparatorProblem(value); !problem.empty())
        return "--decimal-separator cannot be " + idcalc::CharacterName(value) + ": " +
               std::string(problem);
      options.separator = value;
    }
    return {};
  };
  if (std::string problem =
          idcalc::cli::ParseOptions(argc, argv, kOptions, take, options.positional);
      !problem.empty())
    return problem;
  if (options.help || options.version) return {};
  const std::size_t n = options.positional.size();
  if (options.chain != nullptr && n != 1) return "--chain CHAIN.json takes FILE alone";
  // A chain is drawn in the model its file names, as idcalc-cli calculates it.
  if (options.chain != nullptr && options.model) return "--model does not apply to --chain";
  if (options.chain == nullptr && options.altitude != nullptr && n != 1 && n != 4)
    return "with --altitude, FILE alone, or FILE, TYPE, FIRST and SECOND: the height gives the "
           "pressure";
  if (options.chain == nullptr && options.altitude == nullptr && n != 2 && n != 5)
    return "FILE and PRESSURE, or FILE, TYPE, FIRST, SECOND and PRESSURE";
  return {};
}

int Failed(std::string_view message) {
  std::fprintf(stderr, "idcalc-diagram: %s\n", idcalc::TerminalText(message).c_str());
  return kFailed;
}

int Run(int argc, char** argv) {
  Options options;
  if (const std::string problem = ParseOptions(argc, argv, options); !problem.empty())
    return Usage(problem);
  if (options.help) return idcalc::cli::PrintToStdout(kUsage);
  if (options.version)
    return idcalc::cli::PrintToStdout(std::string("idcalc-diagram ") + IDCALC_VERSION + "\n");
  const std::vector<std::string_view>& args = options.positional;
  const QString path = QString::fromLocal8Bit(args[0].data(), static_cast<int>(args[0].size()));
  const auto format = idcalc::render::FormatForPath(path);
  if (!format) return Usage("FILE must end in .pdf, .svg, .png or .json");

  idcalc::InitFloatingPoint();
  idcalc::SetLanguage(options.language);
  std::string separator = options.separator;
  if (separator.empty()) {
    std::string warning;
    separator = idcalc::SeparatorForLocale(idcalc::cli::LocaleDecimalSeparator(), warning);
    if (!warning.empty())
      std::fprintf(stderr, "idcalc-diagram: %s\n", idcalc::TerminalText(warning).c_str());
  }
  idcalc::SetDecimalSeparator(separator);
  // The height's pressure, written as it would be typed, stands in for PRESSURE.
  std::optional<idcalc::Fixed4> altitudePressure;
  std::string altitudeText;
  if (options.altitude != nullptr) {
    idcalc::Fixed4 p;
    if (const std::string problem = idcalc::cli::AltitudePressure(options.altitude, p);
        !problem.empty())
      return Usage(problem);
    altitudePressure = p;
    char text[idcalc::kMaxFixed4Text];
    altitudeText.assign(text, idcalc::Fixed4ToText(p, idcalc::DecimalSeparator(), text));
  }
  std::vector<std::string_view> values(args.begin() + 1, args.end());
  if (altitudePressure && options.chain == nullptr) values.push_back(altitudeText);

  // The chain at its own pressure and in its own model; the calculation from a fresh state, as
  // idcalc-cli runs it; or the pressure alone.
  idcalc::Fixed4 barInput;
  std::optional<idcalc::Model> model = options.model;
  std::optional<idcalc::Reading> reading;
  int inputType = 0;
  idcalc::process::Document chain;
  if (options.chain != nullptr) {
    if (const auto error = idcalc::process::OpenChainFile(options.chain, chain))
      return Failed(error->message());
    if (altitudePressure)
      if (const auto refusal = idcalc::process::SetBarInput(chain, *altitudePressure))
        return Failed(idcalc::cli::AtAltitude(options.chain, refusal->what()));
    model = chain.chain.model;
    barInput = chain.chain.barInput;
  } else if (values.size() == 4) {
    inputType = idcalc::cli::ParseInputType(values[0]);
    if (inputType == 0) return Usage(std::string(idcalc::kInputTypeMessage));
    std::string error;
    idcalc::ModelState state;
    idcalc::CalcResult result;
    if (!idcalc::cli::RunCase(model.value_or(idcalc::Model()), inputType, values[1], values[2],
                              values[3], state, result, error)) {
      std::fprintf(stderr, "%s\n", idcalc::TerminalText(error).c_str());
      return kFailed;
    }
    reading = idcalc::ReadingOf(state);
    barInput = state[idcalc::StateField::BarInput];
  } else {
    idcalc::CalcFault fault;
    if (!idcalc::TryReadEntry(values[0], idcalc::DecimalSeparator(), barInput, fault)) {
      const std::string message = idcalc::ErrorBoxText(fault.kind == idcalc::FaultKind::Conversion
                                                           ? idcalc::ConversionMessage(values[0])
                                                           : std::string(idcalc::FaultText(fault)));
      std::fprintf(stderr, "%s\n", idcalc::TerminalText(message).c_str());
      return kFailed;
    }
  }

  idcalc::diagram::Geometry geometry =
      idcalc::diagram::BuildGeometry(barInput, model.value_or(idcalc::Model()));
  if (options.compare) idcalc::diagram::AddOtherModelSaturation(geometry);
  idcalc::diagram::StatePoint state;
  if (reading) state = idcalc::diagram::BuildStatePoint(geometry, inputType, *reading);
  const bool withState = reading.has_value();
  idcalc::render::DiagramScene scene{&geometry, withState ? &state : nullptr, separator};
  if (options.chain != nullptr) scene.chain = &chain;
  scene.view = options.view;
  std::optional<idcalc::process::ComfortZone> zone;
  if (options.zone != nullptr) {
    if (const std::string problem = idcalc::cli::ZoneOption(
            options.zone, options.chain != nullptr ? &chain.chain : nullptr, zone);
        !problem.empty())
      return Usage(problem);
    scene.zone = &*zone;
  }
  scene.titleBlock = idcalc::render::PageTitleBlock(
      options.chain != nullptr ? chain.chain.titleBlock : std::nullopt);

  // Drawing needs fonts from a GUI application, but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
  // The offscreen platform reads fonts from one folder, on Windows the system's own.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", (qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows")) +
                               QStringLiteral("\\Fonts"))
                                  .toUtf8());
#endif
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  idcalc::InstallTranslations(options.language, false);
  idcalc::InitFloatingPoint();
  // The file's name as its bytes were given, never re-encoded.
  if (const auto error = idcalc::render::ExportDiagram(std::string(args[0]), scene, options.size))
    return Failed(error->message());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  idcalc::fileio::PrepareStandardStreams();
  argv = idcalc::fileio::Utf8Arguments(argc, argv);
  return idcalc::cli::RunGuarded("idcalc-diagram", [&] { return Run(argc, argv); });
}
