// An open chain: the chain and its calculation, changed only by edits after which it calculates.
//
// Every edit is tried on a copy: when the edited chain calculates, it replaces the document's
// chain and calculation (so the states after the edited one are recalculated); when it does not,
// the edit returns the refusal and the document keeps its chain, its figures and its drawing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "process/calculate.h"
#include "process/chain.h"

namespace idcalc::process {

struct Document {
  Chain chain;
  Calculated calculated;  // always Calculate(chain)
};

// An empty chain at the pressure and flow, in the model.
Document NewDocument(Fixed4 barInput = kStandardBarInput, Fixed4 flow = Chain{}.flow,
                     Model model = Model());

// Makes `candidate` the document's chain when it calculates; otherwise returns why, and the
// document stays as it was.
std::optional<ChainError> Commit(Document& doc, Chain candidate);

// The edits of the process panel, each through Commit.
std::optional<ChainError> SetBarInput(Document& doc, Fixed4 barInput);
std::optional<ChainError> SetFlow(Document& doc, Fixed4 flow);
std::optional<ChainError> AddState(Document& doc, ChainState state);  // at the end
std::optional<ChainError> Rename(Document& doc, std::size_t i, std::string name);
std::optional<ChainError> SetSource(Document& doc, std::size_t i,
                                    std::variant<Given, Process> source);
// Removes state i and every state made from it, directly or through others.
std::optional<ChainError> Remove(Document& doc, std::size_t i);

// The first of "A" … "Z", "A1" … "Z1", "A2" … that no state of the chain is named.
std::string NextName(const Chain& chain);

// The states made from state i, directly or through others, in chain order.
std::vector<std::size_t> Dependents(const Chain& chain, std::size_t i);

}  // namespace idcalc::process
