// Edits of an open chain, each committed only when the edited chain calculates.
#include "process/document.h"

#include <algorithm>
#include <unordered_set>

#include "process/kinds.h"

namespace idcalc::process {
namespace {

// Whether state j starts from any state in `set`.
bool StartsFrom(const ChainState& state, const std::vector<bool>& set) {
  const Process* p = state.process();
  if (p == nullptr) return false;
  for (const std::size_t start : Starts(*p))
    if (set[start]) return true;
  return false;
}

}  // namespace

Document NewDocument(Fixed4 barInput, Fixed4 flow, Model model) {
  Chain chain;
  chain.model = model;
  chain.barInput = barInput;
  chain.flow = flow;
  Calculated calculated;
  try {
    calculated = Calculate(chain);
  } catch (const ChainError&) {
    // A pressure or flow the diagram cannot take: the document still opens, empty; its first
    // edit that calculates replaces it.
    calculated.barInput = barInput;
    calculated.flow = flow;
  }
  return Document{std::move(chain), std::move(calculated)};
}

std::optional<ChainError> Commit(Document& doc, Chain candidate) {
  try {
    Calculated calculated = Calculate(candidate);
    doc.chain = std::move(candidate);
    doc.calculated = std::move(calculated);
    return std::nullopt;
  } catch (const ChainError& e) {
    return e;
  }
}

std::optional<ChainError> SetBarInput(Document& doc, Fixed4 barInput) {
  Chain c = doc.chain;
  c.barInput = barInput;
  return Commit(doc, std::move(c));
}

std::optional<ChainError> SetFlow(Document& doc, Fixed4 flow) {
  Chain c = doc.chain;
  c.flow = flow;
  return Commit(doc, std::move(c));
}

std::optional<ChainError> AddState(Document& doc, ChainState state) {
  Chain c = doc.chain;
  c.states.push_back(std::move(state));
  return Commit(doc, std::move(c));
}

std::optional<ChainError> Rename(Document& doc, std::size_t i, std::string name) {
  Chain c = doc.chain;
  c.states.at(i).name = std::move(name);
  return Commit(doc, std::move(c));
}

std::optional<ChainError> SetSource(Document& doc, std::size_t i,
                                    std::variant<Given, Process> source) {
  Chain c = doc.chain;
  c.states.at(i).source = std::move(source);
  return Commit(doc, std::move(c));
}

std::vector<std::size_t> Dependents(const Chain& chain, std::size_t i) {
  std::vector<bool> made(chain.states.size(), false);
  made.at(i) = true;
  std::vector<std::size_t> out;
  for (std::size_t j = i + 1; j < chain.states.size(); ++j)
    if (StartsFrom(chain.states[j], made)) {
      made[j] = true;
      out.push_back(j);
    }
  return out;
}

std::optional<ChainError> Remove(Document& doc, std::size_t i) {
  const Chain& old = doc.chain;
  std::vector<bool> gone(old.states.size(), false);
  gone.at(i) = true;
  for (const std::size_t j : Dependents(old, i)) gone[j] = true;
  // Where each kept state moves to.
  std::vector<std::size_t> moved(old.states.size(), 0);
  // Everything but the states as it was: the pressure, the flow, the model, the title block.
  Chain c = old;
  c.states.clear();
  for (std::size_t j = 0; j < old.states.size(); ++j) {
    if (gone[j]) continue;
    moved[j] = c.states.size();
    ChainState s = old.states[j];
    if (auto* p = std::get_if<Process>(&s.source)) MoveStarts(*p, moved);
    c.states.push_back(std::move(s));
  }
  return Commit(doc, std::move(c));
}

std::string NextName(const Chain& chain) {
  std::unordered_set<std::string_view> taken;
  for (const ChainState& s : chain.states) taken.insert(s.name);
  for (std::size_t round = 0;; ++round)
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      std::string name(1, letter);
      if (round > 0) name += std::to_string(round);
      if (!taken.count(name)) return name;
    }
}

}  // namespace idcalc::process
