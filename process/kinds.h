// The process kinds as one table: what the chain file, the texts, the table, the calculation and
// the panel's editor know of each kind. A kind's formula is its function in processes.cpp; adding
// a kind is an alternative of Parameters (chain.h), its entry in kinds.cpp and that function.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "process/chain.h"
#include "process/processes.h"

namespace idcalc::process {

// A number a process is given: its key in the chain file, its name and unit in texts.
struct NumberDef {
  std::string_view key;  // "t2"
  Phrase name;           // "t₂"; "F₂", in English "φ₂"
  Phrase unit;           // "°С"; empty for a ratio
};

// One field of a kind's parameters, and the editor's inputs for it.
struct FieldDef {
  enum class Type {
    Number,     // `number`
    OneOf,      // `number` or `other`, as the parameters choose; the file holds the chosen one
    Reference,  // a state above in the chain, which the file names under `number.key`
  };
  Type type = Type::Number;
  NumberDef number;
  NumberDef other;  // a OneOf's second number

  // The editor's inputs by their names in the panel's form: the line edit of the number (Number,
  // OneOf); the combo box of a OneOf's choice (0 `number`, 1 `other`) or of the state referred
  // to. For a Reference, what the editor says when no state is chosen, and when the chain has
  // too few states for the kind.
  std::string_view edit;
  std::string_view choice;
  Phrase unset;
  Phrase tooFew;

  // The field in its kind's parameters.
  Fixed4 (*value)(const Parameters&) = nullptr;  // Number, OneOf
  void (*setValue)(Parameters&, Fixed4) = nullptr;
  int (*chosen)(const Parameters&) = nullptr;  // OneOf
  void (*choose)(Parameters&, int) = nullptr;
  std::size_t (*state)(const Parameters&) = nullptr;  // Reference
  void (*setState)(Parameters&, std::size_t) = nullptr;

  // The number the parameters hold: `number`, or `other` for a OneOf that chose it.
  const NumberDef& Chosen(const Parameters& p) const {
    return type == Type::OneOf && chosen(p) == 1 ? other : number;
  }
};

// What a kind's formula is given besides its parameters.
struct ProcessInput {
  const Calculator& calc;  // at the chain's pressure
  const Reading& start;
  std::span<const Reading> referenced;  // the states its Reference fields name, in their order
  Fixed4 tLow;                          // the diagram's lowest temperature
  Fixed4 flow;                          // the chain's dry-air flow, kg/h
};

inline constexpr std::size_t kMaxFields = 4;

struct KindDef {
  Kind kind;
  std::string_view key;  // in the chain file: "heating"
  Phrase name;           // in texts and the table: "Нагрев"
  // The name where `usesAltName` holds for the parameters and the start's temperature: heating
  // below the start is dry cooling. Empty, and no test, for none.
  Phrase altName;
  bool (*usesAltName)(const Parameters& p, Fixed4 startTemp);
  bool exchanges;  // whether the table gives its heat Q and water; mixing exchanges neither
  std::array<FieldDef, kMaxFields> fieldArray;
  std::string_view addButton;  // the panel's button that adds a state of the kind
  Parameters (*make)();        // the kind's parameters, all zero
  End (*run)(const ProcessInput& in, const Parameters& p);  // its formula; raises Refused
  // The chain file's version that first knows the kind: a file holding none of a later version's
  // kinds is written as that earlier version wrote it, so that the program before reads it.
  int version = 1;

  // The fields in the file's order, which is also the editor's and the texts' order.
  std::span<const FieldDef> fields() const {
    std::size_t n = 0;
    while (n < fieldArray.size() && !fieldArray[n].number.key.empty()) ++n;
    return {fieldArray.data(), n};
  }
};

// Every kind, in the order of Kind and of Parameters' alternatives.
std::span<const KindDef> Kinds();
const KindDef& Definition(Kind kind);
inline const KindDef& Definition(const Parameters& p) {
  return Definition(KindOf(p));
}
// The kind of a chain file's key; none for an unknown key.
const KindDef* DefinitionOfKey(std::string_view key);

// The states a process starts from: `from`, then those its Reference fields name.
std::vector<std::size_t> Starts(const Process& p);
// Renumbers the states a process starts from, `from` and its references, by `moved`.
void MoveStarts(Process& p, const std::vector<std::size_t>& moved);

}  // namespace idcalc::process
