// The chain's own file: one JSON object, versioned, read strictly and saved atomically.
//
//   {"format": "idcalc-chain", "version": 1, "barInput": 101325, "flow": 10000,
//    "states": [{"name": "A", "inputType": 3, "first": -15, "second": 80},
//               {"name": "B", "process": "heating", "from": "A", "t2": 22}, …]}
//
// Numbers are exact decimals with "."; each is read as the calculator reads an entry (the text to
// an extended value, then rounded to four decimals), so a saved file reads back to the same raw
// values. docs/manual.md, "The chain file", lists every field.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "process/chain.h"
#include "process/document.h"
#include "text/json_writer.h"

namespace idcalc::process {

inline constexpr std::string_view kChainFormat = "idcalc-chain";
// The version of the chain's table and of a file that uses only what the first version knew; the
// newest version the program reads and writes (process kinds of their own, kinds.h).
inline constexpr int kChainVersion = 1;
inline constexpr int kLatestChainVersion = 2;

// The oldest version that holds everything in the chain.
int VersionOf(const Chain& chain);
inline constexpr std::size_t kMaxChainFileBytes = std::size_t(1) << 20;

// A chain read from a file's text, with the line each state starts on.
struct ReadChain {
  Chain chain;
  std::vector<int> stateLines;
};

// The file's text of the chain.
std::string ChainToJson(const Chain& chain);

// Reads a file's text: its JSON, its fields and types, the names and that each process starts
// from a state above it. Raises a Failure of FailureCode::ChainFile (the message names the line,
// the column and the field). Whether the chain calculates is Calculate's
// question.
ReadChain ChainFromJson(std::string_view text);

// Reads and calculates a chain file's text; when both succeed, the chain replaces doc's and nothing
// is returned. Otherwise returns what is wrong and where ("строка 3 (states[1]): …": the text's
// FailureCode::ChainFile, or the chain's or a state's), and doc stays as it was.
std::optional<Failure> OpenChainText(std::string_view text, Document& doc);

// Reads and calculates the chain file at `path`; when both succeed, the chain replaces doc's and
// nothing is returned. Otherwise returns the message, naming the file and what is wrong in it,
// and doc stays as it was.
std::optional<Failure> OpenChainFile(const std::string& path, Document& doc);

// Writes the chain to `path` atomically; returns the message on failure, when the file that was
// there is untouched.
std::optional<Failure> SaveChainFile(const std::string& path, const Chain& chain);

// The state's own fields as the file writes them: "inputType", "first" and "second", or "process",
// "from" and the process's parameters (state names for references).
void WriteSource(JsonWriter& w, const Chain& chain, const ChainState& state);

}  // namespace idcalc::process
