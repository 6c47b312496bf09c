// idcalc-cli --chain FILE: the table of a process chain file, as text or as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/output_buffer.h"
#include "core/fixed4.h"

namespace idcalc::cli {

// Opens and calculates the chain file at `path` and writes its table to `out`: aligned text with
// the current decimal separator, or, with `json`, one JSON object. Returns the exit status: 0, or
// 1 when the file cannot be read, is not a chain or does not calculate; the message then goes to
// standard error, and with `json` also to `out` as {"error": …}. The chain's warnings (frost on a
// recovery) go to standard error, and the status stays 0.
// With `barInput`, the chain is calculated at that pressure instead of its file's.
// With `zone` (a key for ZoneOption), the table says where each state lies in that zone; an
// unknown zone is bad usage (2).
int RunChainCommand(const char* path, bool json, OutputBuffer& out,
                    std::optional<Fixed4> barInput = std::nullopt, const char* zone = nullptr);

// The refusal of the chain file at `path` at the pressure of --altitude, in the current language.
std::string AtAltitude(std::string_view path, std::string_view refusal);

}  // namespace idcalc::cli
