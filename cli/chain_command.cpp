// The --chain command: a chain file through the process library to its table.
#include "cli/chain_command.h"

#include <cstdio>

#include "cli/failures.h"
#include "cli/json.h"
#include "cli/options.h"
#include "core/language.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "process/table.h"
#include "text/terminal_text.h"

namespace idcalc::cli {

std::string AtAltitude(std::string_view path, std::string_view refusal) {
  return Fill(Say({"Файл «%1» при давлении по высоте: %2",
                   "The file “%1” at the pressure by altitude: %2"}),
              {path, refusal});
}

int RunChainCommand(const char* path, bool json, OutputBuffer& out, std::optional<Fixed4> barInput,
                    const char* zoneKey) {
  process::Document doc = process::NewDocument();
  std::optional<Failure> failure = process::OpenChainFile(path, doc);
  if (!failure && barInput)
    if (const auto refusal = process::SetBarInput(doc, *barInput))
      failure = Failure(refusal->code(), AtAltitude(path, refusal->message()));
  if (failure) {
    const std::string& error = failure->message();
    if (json) {
      AppendErrorJson(out, {{error}});
      out.push_back('\n');
      out.flush();
    }
    std::fprintf(stderr, "idcalc-cli: %s\n", TerminalText(error).c_str());
    return kCalculationFailed;
  }
  std::optional<process::ComfortZone> zone;
  if (zoneKey != nullptr)
    if (const std::string problem = ZoneOption(zoneKey, &doc.chain, zone); !problem.empty()) {
      std::fprintf(stderr, "idcalc-cli: %s\n", TerminalText(problem).c_str());
      return kBadUsage;
    }
  const process::ComfortZone* shown = zone ? &*zone : nullptr;
  out.append(json ? process::TableJson(doc.chain, doc.calculated, shown)
                  : process::TableText(
                        process::BuildTable(doc.chain, doc.calculated, DecimalSeparator(), shown)));
  out.flush();
  // A chain that calculates may still want the engineer's eye: frost on a recovery.
  for (const std::string& w :
       process::ChainWarnings(doc.chain, doc.calculated, std::string(DecimalSeparator())))
    std::fprintf(stderr, "idcalc-cli: %s: %s\n", Say({"предупреждение", "warning"}).data(),
                 TerminalText(w).c_str());
  return 0;
}

}  // namespace idcalc::cli
