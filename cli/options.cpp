// Reading the tools' options.
#include "cli/options.h"

#include "core/altitude.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "text/entry.h"

namespace idcalc::cli {

std::string ParseOptions(
    int argc, char** argv, std::span<const OptionInfo> options,
    const std::function<std::string(std::string_view name, std::string_view value)>& take,
    std::vector<std::string_view>& positional) {
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsDone || (!arg.starts_with("--") && arg != "-h")) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsDone = true;
      continue;
    }
    const std::string_view word = arg == "-h" ? "--help" : arg;
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const OptionInfo* option = nullptr;
    for (const OptionInfo& s : options)
      if (s.name == name) option = &s;
    // A flag takes no "=value"; an option with a value takes it after "=" or as the next word.
    if (option == nullptr || (option->missing.empty() && equals != std::string_view::npos))
      return "unknown option " + std::string(arg);
    std::string_view value;
    if (!option->missing.empty()) {
      if (equals != std::string_view::npos) {
        value = word.substr(equals + 1);
      } else {
        if (i + 1 >= argc) return std::string(option->missing);
        value = argv[++i];
      }
    }
    if (std::string problem = take(name, value); !problem.empty()) return problem;
  }
  return {};
}

std::string ParseModel(std::string_view value, Model& model) {
  const std::optional<Model> m = ModelByKey(value);
  if (!m)
    return "--model needs " + ModelKeyList("", "", " or ") + ", not '" + std::string(value) + "'";
  model = *m;
  return {};
}

std::string AltitudePressure(std::string_view metres, Fixed4& pressure) {
  Fixed4 z;
  CalcFault fault;
  std::optional<Fixed4> p;
  if (TryReadEntry(metres, DecimalSeparator(), z, fault)) p = PressureFromAltitude(z);
  if (!p)
    return "--altitude needs a height in metres from -500 to 11000, not '" + std::string(metres) +
           "'";
  pressure = *p;
  return {};
}

std::string ZoneOption(std::string_view key, const process::Chain* chain,
                       std::optional<process::ComfortZone>& zone) {
  static const process::Chain kNoChain;
  zone = process::ZoneByKey(chain ? *chain : kNoChain, key);
  if (zone) return {};
  std::string choices;
  for (const process::ComfortZone& z : process::StandardZones())
    choices += (choices.empty() ? "" : ", ") + z.key;
  if (chain)
    for (const process::UserZone& z : chain->zones) choices += ", '" + z.name + "'";
  return "--zone needs one of " + choices + ", not '" + std::string(key) + "'";
}

std::string ParseLanguage(std::string_view value, Language& language) {
  const std::optional<Language> l = LanguageFromTag(value);
  if (!l) return "--lang needs ru or en, not '" + std::string(value) + "'";
  language = *l;
  return {};
}

}  // namespace idcalc::cli
