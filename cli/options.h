// The command-line syntax both tools share: "--name value" or "--name=value", flags, "--" ending
// the options, and only "--" words and -h taken as options, so negative numbers pass as values.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed4.h"
#include "core/language.h"
#include "core/model.h"
#include "process/zones.h"

namespace idcalc::cli {

struct OptionInfo {
  std::string_view name;     // with its "--"; "-h" stands for "--help"
  std::string_view missing;  // for an option with a value: the problem when none follows
};

// Reads argv's options by `options` (an option with a value has a `missing` text), calling
// `take(name, value)` for each in order, which returns a problem or an empty text, and collecting
// the other arguments in `positional`. Returns the first problem, or an empty text.
std::string ParseOptions(
    int argc, char** argv, std::span<const OptionInfo> options,
    const std::function<std::string(std::string_view name, std::string_view value)>& take,
    std::vector<std::string_view>& positional);

// The value of --model ("tables" or "ashrae") into `model`: a problem, or an empty text.
std::string ParseModel(std::string_view value, Model& model);
inline constexpr std::string_view kModelMissing = "--model needs tables or ashrae";

// The standard atmosphere's pressure (Pa, as an entered pressure is stored) at the height of
// --altitude, read with the current decimal separator: a problem, or an empty text.
std::string AltitudePressure(std::string_view metres, Fixed4& pressure);
inline constexpr std::string_view kAltitudeMissing = "--altitude needs a height in metres";

// The zone of --zone: a standard zone's key or a name among the chain's own zones (none without a
// chain): a problem naming the choices, or an empty text.
std::string ZoneOption(std::string_view key, const process::Chain* chain,
                       std::optional<process::ComfortZone>& zone);
inline constexpr std::string_view kZoneMissing = "--zone needs a zone's key";
// The value of --lang ("ru" or "en") into `language`: a problem, or an empty text. Without the
// option the tools speak the messages locale's language (core/language.h LanguageOfEnvironment).
std::string ParseLanguage(std::string_view value, Language& language);
inline constexpr std::string_view kLanguageMissing = "--lang needs ru or en";

}  // namespace idcalc::cli
