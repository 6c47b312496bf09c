// Process names, their parameters and quantity texts.
#include "process/texts.h"

#include <cstdint>

#include "core/fault_texts.h"
#include "core/number_text.h"
#include "process/kinds.h"

namespace idcalc::process {

std::string_view ProcessName(const Parameters& p, Fixed4 startTemp) {
  const KindDef& kind = Definition(p);
  if (kind.usesAltName != nullptr && kind.usesAltName(p, startTemp)) return Say(kind.altName);
  return Say(kind.name);
}

std::string ExhaustOutletName(std::string_view state) {
  return Fill(Say({"%1: вытяжка", "%1: exhaust"}), {state});
}

std::string ParametersText(const Parameters& p, std::string_view separator) {
  std::string text;
  for (const FieldDef& f : Definition(p).fields()) {
    if (f.type == FieldDef::Type::Reference) continue;
    if (!text.empty()) text += "; ";
    const NumberDef& n = f.Chosen(p);
    text += Quantity(n.name, f.value(p), n.unit, separator);
  }
  return text;
}

std::string Number(Fixed4 v, std::string_view separator) {
  char buffer[kMaxFixed4Text];
  return std::string(buffer, Fixed4ToText(v, separator, buffer));
}

std::string Kilowatts(Fixed4 watts, std::string_view separator) {
  const bool negative = watts.raw < 0;
  // |raw| is at most 2^63, so this stays unsigned until the whole watts are known.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(watts.raw) : static_cast<std::uint64_t>(watts.raw);
  const std::uint64_t whole = (magnitude + 5000) / 10000;
  const std::string thousandths = std::to_string(1000 + whole % 1000).substr(1);
  std::string text = negative && whole != 0 ? "-" : "";
  text += std::to_string(whole / 1000);
  text += separator;
  text += thousandths;
  return text;
}

std::string WetBulbOrDewPoint(Model model, Fixed4 v, Fixed4 airTemp, std::string_view separator) {
  return Gives(model, v, airTemp) ? Number(v, separator) : std::string(NotMeantMark(model, v));
}

std::string Quantity(std::string_view name, Fixed4 v, std::string_view unit,
                     std::string_view separator) {
  std::string text(name);
  text += " = ";
  text += Number(v, separator);
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

std::string Quantity(std::string_view name, Fixed4 v, std::string_view unit) {
  return Quantity(name, v, unit, DecimalSeparator());
}

std::string Quantity(const Phrase& name, Fixed4 v, const Phrase& unit) {
  return Quantity(Say(name), v, Say(unit), DecimalSeparator());
}

std::string Quantity(const Phrase& name, Fixed4 v, const Phrase& unit, std::string_view separator) {
  return Quantity(Say(name), v, Say(unit), separator);
}

std::string CoreMessage(const CalcFault& fault) {
  return std::string(FaultText(fault));
}

std::string CoreMessage(const CalcError& error) {
  return std::string(FaultText({error.kind(), error.message()}));
}

std::string PressureText(Fixed4 barInput, std::string_view separator) {
  // The calculator's own rule: 1200 and more is pascals.
  return Quantity(Unchanged("P"), barInput,
                  barInput.raw >= 12000000 ? words::kPascals : words::kMmHg, separator);
}

}  // namespace idcalc::process
