// Edits of an open chain, each committed only when the edited chain calculates.
#include "process/document.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "core/language.h"
#include "process/kinds.h"
#include "process/utf8.h"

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

// Letters that look alike in the program's fonts, each taken to one of them: the Latin capitals and
// small letters that have a Cyrillic twin, and the digits 0 and 3 beside О and З.
constexpr std::pair<char32_t, char32_t> kLookAlike[] = {
    {U'A', U'А'}, {U'B', U'В'}, {U'C', U'С'}, {U'E', U'Е'}, {U'H', U'Н'}, {U'K', U'К'},
    {U'M', U'М'}, {U'O', U'О'}, {U'P', U'Р'}, {U'T', U'Т'}, {U'X', U'Х'}, {U'Y', U'У'},
    {U'a', U'а'}, {U'c', U'с'}, {U'e', U'е'}, {U'o', U'о'}, {U'p', U'р'}, {U'x', U'х'},
    {U'y', U'у'}, {U'0', U'О'}, {U'3', U'З'},
};

// What a name looks like: the same for two names that cannot be told apart on the diagram.
std::u32string Looks(std::string_view name) {
  std::u32string looks;
  for (std::size_t pos = 0; pos < name.size();) {
    char32_t c;
    if (!NextUtf8(name, pos, c)) {
      c = static_cast<unsigned char>(name[pos]);
      ++pos;
    }
    for (const auto& [from, to] : kLookAlike)
      if (c == from) c = to;
    looks += c;
  }
  return looks;
}

// The refusal of state i's name when it looks like another state's without being it.
std::optional<Failure> LooksTaken(const Chain& chain, std::size_t i) {
  const std::string& name = chain.states.at(i).name;
  const std::u32string looks = Looks(name);
  for (std::size_t j = 0; j < chain.states.size(); ++j) {
    const std::string& other = chain.states[j].name;
    if (j == i || other == name || Looks(other) != looks) continue;
    const std::string detail =
        Fill(Say({"имя «%1» не отличить на вид от имени «%2» другого состояния",
                  "the name “%1” looks the same as the name “%2” of another state"}),
             {name, other});
    return Failure(FailureCode::ChainState,
                   Fill(Say({"Состояние «%1»: %2", "State “%1”: %2"}), {name, detail}), i, detail);
  }
  return std::nullopt;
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
  } catch (const Failure&) {
    // A pressure or flow the diagram cannot take: the document still opens, empty; its first
    // edit that calculates replaces it.
    calculated.barInput = barInput;
    calculated.flow = flow;
  }
  return Document{std::move(chain), std::move(calculated)};
}

std::optional<Failure> Commit(Document& doc, Chain candidate) {
  try {
    Calculated calculated = Calculate(candidate);
    doc.chain = std::move(candidate);
    doc.calculated = std::move(calculated);
    return std::nullopt;
  } catch (const Failure& e) {
    return e;
  }
}

std::optional<Failure> SetBarInput(Document& doc, Fixed4 barInput) {
  Chain c = doc.chain;
  c.barInput = barInput;
  return Commit(doc, std::move(c));
}

std::optional<Failure> SetFlow(Document& doc, Fixed4 flow) {
  Chain c = doc.chain;
  c.flow = flow;
  return Commit(doc, std::move(c));
}

std::optional<Failure> AddState(Document& doc, ChainState state) {
  Chain c = doc.chain;
  c.states.push_back(std::move(state));
  if (auto refusal = LooksTaken(c, c.states.size() - 1)) return refusal;
  return Commit(doc, std::move(c));
}

std::optional<Failure> Rename(Document& doc, std::size_t i, std::string name) {
  Chain c = doc.chain;
  c.states.at(i).name = std::move(name);
  if (auto refusal = LooksTaken(c, i)) return refusal;
  return Commit(doc, std::move(c));
}

std::optional<Failure> SetState(Document& doc, std::size_t i, ChainState state) {
  Chain c = doc.chain;
  c.states.at(i) = std::move(state);
  if (auto refusal = LooksTaken(c, i)) return refusal;
  return Commit(doc, std::move(c));
}

std::optional<Failure> SetSource(Document& doc, std::size_t i,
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

std::optional<Failure> Remove(Document& doc, std::size_t i) {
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
  // The Russian capitals but Ё, Й, Ъ, Ы and Ь, which are no names of points; in English the Latin
  // capitals but I and O, which read as 1 and 0.
  static constexpr std::string_view kRussian[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К",
                                                  "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                                  "Х", "Ц", "Ч", "Ш", "Щ", "Э", "Ю", "Я"};
  static constexpr std::string_view kEnglish[] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                                  "J", "K", "L", "M", "N", "P", "Q", "R",
                                                  "S", "T", "U", "V", "W", "X", "Y", "Z"};
  const std::span<const std::string_view> kLetters =
      CurrentLanguage() == Language::English ? std::span<const std::string_view>(kEnglish)
                                             : std::span<const std::string_view>(kRussian);
  std::unordered_set<std::u32string> taken;
  for (const ChainState& s : chain.states) taken.insert(Looks(s.name));
  for (std::size_t round = 0;; ++round)
    for (const std::string_view letter : kLetters) {
      std::string name(letter);
      if (round > 0) name += std::to_string(round);
      if (!taken.count(Looks(name))) return name;
    }
}

}  // namespace idcalc::process
