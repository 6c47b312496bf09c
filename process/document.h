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
std::optional<Failure> Commit(Document& doc, Chain candidate);

// The edits of the process panel, each through Commit.
std::optional<Failure> SetBarInput(Document& doc, Fixed4 barInput);
std::optional<Failure> SetFlow(Document& doc, Fixed4 flow);
// A new or renamed state's name may not look like another state's (a Latin "B" beside a Cyrillic
// "В"): two states that cannot be told apart on the diagram, in the table and in the lists.
std::optional<Failure> AddState(Document& doc, ChainState state);  // at the end
std::optional<Failure> Rename(Document& doc, std::size_t i, std::string name);
// State i replaced: its name and its source.
std::optional<Failure> SetState(Document& doc, std::size_t i, ChainState state);
std::optional<Failure> SetSource(Document& doc, std::size_t i, std::variant<Given, Process> source);
// Removes state i and every state made from it, directly or through others.
std::optional<Failure> Remove(Document& doc, std::size_t i);

// The first of the Cyrillic capitals "А" … "Я", then "А1" … "Я1", "А2" …, that no state of the
// chain is named nor looks like.
std::string NextName(const Chain& chain);

// The states made from state i, directly or through others, in chain order.
std::vector<std::size_t> Dependents(const Chain& chain, std::size_t i);

}  // namespace idcalc::process
