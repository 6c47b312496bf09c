// The chain file: writing it, and reading it field by field with a message for every fault.
#include "process/chain_file.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "core/errors.h"
#include "fileio/read_file.h"
#include "fileio/write_file.h"
#include "process/json_reader.h"
#include "process/kinds.h"
#include "process/zones.h"
#include "text/entry.h"

namespace idcalc::process {
namespace {

static_assert(json::Limits{}.maxStringBytes >= kMaxTitleFieldBytes,
              "a title block field that may be typed reads back from the file");

using json::Value;

// A message with its names and numbers, in the current language.
std::string Words(const Phrase& pattern, std::initializer_list<std::string_view> arguments = {}) {
  return Fill(Say(pattern), arguments);
}

// "строка 12, столбец 7": where in the file.
std::string LineColumn(std::size_t line, std::size_t column) {
  return Words({"строка %1, столбец %2", "line %1, column %2"},
               {std::to_string(line), std::to_string(column)});
}

class Reader {
 public:
  ReadChain Read(const Value& root) {
    if (root.type != Value::Type::Object)
      Fail(root, "", Words({"ожидался объект JSON", "a JSON object expected"}));
    const Value& format = Member(root, "", "format");
    if (format.type != Value::Type::String || format.text != kChainFormat)
      Fail(format, "format",
           Words({"ожидалось «%1»: это не файл цепочки", "“%1” expected: this is no chain file"},
                 {kChainFormat}));
    const Value& version = Member(root, "", "version");
    const std::int64_t v = Integer(version, "version", 1, 1000000);
    if (v < kChainVersion || v > kLatestChainVersion)
      Fail(version, "version",
           Words({"версия %1 не поддерживается: программа читает версии %2 … %3",
                  "version %1 is not supported: the program reads versions %2 … %3"},
                 {std::to_string(v), std::to_string(kChainVersion),
                  std::to_string(kLatestChainVersion)}));
    OnlyKeys(root, "",
             {"format", "version", "model", "barInput", "flow", "titleBlock", "zones", "states"});

    ReadChain out;
    // Optional: a chain written before the physical model, or in the tables, has none.
    if (const Value* model = root.find("model")) {
      const std::string& key = String(*model, "model");
      const std::optional<Model> m = ModelByKey(key);
      if (!m)
        Fail(*model, "model",
             Words({"неизвестная модель «%1»: ожидалось %2", "unknown model “%1”: %2 expected"},
                   {key, ModelKeyList(Say({"«", "“"}), Say({"»", "”"}), Say({" или ", " or "}))}));
      out.chain.model = *m;
    }
    out.chain.barInput = Number(Member(root, "", "barInput"), "barInput");
    out.chain.flow = Number(Member(root, "", "flow"), "flow");
    if (const Value* block = root.find("titleBlock")) out.chain.titleBlock = Title(*block);
    if (const Value* zones = root.find("zones")) out.chain.zones = Zones(*zones);
    const Value& states = Member(root, "", "states");
    if (states.type != Value::Type::Array)
      Fail(states, "states", Words({"ожидался массив", "an array expected"}));
    if (states.items.size() > kMaxStates)
      Fail(states, "states",
           Words({"больше %1 состояний", "more than %1 states"}, {std::to_string(kMaxStates)}));
    for (std::size_t i = 0; i < states.items.size(); ++i) {
      out.chain.states.push_back(State(states.items[i], "states[" + std::to_string(i) + "]", i));
      out.stateLines.push_back(states.items[i].line);
    }
    return out;
  }

 private:
  [[noreturn]] static void Fail(const Value& at, const std::string& path,
                                const std::string& message) {
    std::string text = LineColumn(at.line, at.column);
    if (!path.empty()) text += " (" + path + ")";
    throw Failure(FailureCode::ChainFile, text + ": " + message);
  }

  // The optional title block: an object of texts, each of them optional.
  static TitleBlock Title(const Value& v) {
    if (v.type != Value::Type::Object)
      Fail(v, "titleBlock", Words({"ожидался объект", "an object expected"}));
    OnlyKeys(v, "titleBlock", {"project", "object", "author", "date"});
    TitleBlock block;
    const std::pair<std::string_view, std::string*> fields[] = {{"project", &block.project},
                                                                {"object", &block.object},
                                                                {"author", &block.author},
                                                                {"date", &block.date}};
    for (const auto& [key, field] : fields)
      if (const Value* text = v.find(key)) *field = String(*text, Path("titleBlock", key));
    return block;
  }

  // The user's zones: an array of objects, each with its name and the four ends of its ranges.
  static std::vector<UserZone> Zones(const Value& v) {
    if (v.type != Value::Type::Array)
      Fail(v, "zones", Words({"ожидался массив", "an array expected"}));
    if (v.items.size() > kMaxZones)
      Fail(v, "zones", Words({"больше %1 зон", "more than %1 zones"}, {std::to_string(kMaxZones)}));
    std::vector<UserZone> zones;
    for (std::size_t i = 0; i < v.items.size(); ++i) {
      const Value& z = v.items[i];
      const std::string path = "zones[" + std::to_string(i) + "]";
      if (z.type != Value::Type::Object)
        Fail(z, path, Words({"ожидался объект", "an object expected"}));
      OnlyKeys(z, path, {"name", "tMin", "tMax", "FMin", "FMax"});
      UserZone zone;
      zone.name = String(Member(z, path, "name"), Path(path, "name"));
      const std::pair<std::string_view, Fixed4*> ends[] = {
          {"tMin", &zone.tMin}, {"tMax", &zone.tMax}, {"FMin", &zone.FMin}, {"FMax", &zone.FMax}};
      for (const auto& [key, end] : ends) *end = Number(Member(z, path, key), Path(path, key));
      if (const auto problem = ZoneProblem(zone)) Fail(z, path, *problem);
      for (const UserZone& other : zones)
        if (other.name == zone.name)
          Fail(z, path,
               Words({"зона «%1» уже есть", "the zone “%1” is there already"}, {zone.name}));
      zones.push_back(std::move(zone));
    }
    return zones;
  }

  static std::string Path(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

  static const Value& Member(const Value& object, const std::string& path, std::string_view key) {
    const Value* v = object.find(key);
    if (v == nullptr) Fail(object, path, Words({"нет поля «%1»", "no field “%1”"}, {key}));
    return *v;
  }

  static void OnlyKeys(const Value& object, const std::string& path,
                       std::initializer_list<std::string_view> allowed) {
    for (const Value& member : object.members) {
      bool known = false;
      for (const std::string_view a : allowed) known = known || member.key == a;
      if (!known)
        Fail(member, Path(path, member.key),
             Words({"неизвестное поле «%1»", "unknown field “%1”"}, {member.key}));
    }
  }

  // A number as the calculator reads an entry: the text to extended, then R(value × 10000).
  static Fixed4 Number(const Value& v, const std::string& path) {
    if (v.type != Value::Type::Number)
      Fail(v, path, Words({"ожидалось число", "a number expected"}));
    Fixed4 f;
    CalcFault fault;
    if (!TryReadEntry(v.text, ".", f, fault))
      Fail(v, path, Words({"число %1 вне диапазона", "the number %1 is out of range"}, {v.text}));
    return f;
  }

  static std::int64_t Integer(const Value& v, const std::string& path, std::int64_t low,
                              std::int64_t high) {
    if (v.type != Value::Type::Number || v.text.find_first_of(".eE") != std::string::npos)
      Fail(v, path, Words({"ожидалось целое число", "a whole number expected"}));
    const std::string_view digits = std::string_view(v.text).substr(v.text[0] == '-');
    std::int64_t n = 0;
    for (const char c : digits) {
      n = n * 10 + (c - '0');
      if (n > high + 1) break;  // far enough to be out of range, before it could overflow
    }
    if (v.text[0] == '-') n = -n;
    if (n < low || n > high)
      Fail(v, path,
           Words({"ожидалось целое число от %1 до %2", "a whole number from %1 to %2 expected"},
                 {std::to_string(low), std::to_string(high)}));
    return n;
  }

  static const std::string& String(const Value& v, const std::string& path) {
    if (v.type != Value::Type::String)
      Fail(v, path, Words({"ожидалась строка", "a string expected"}));
    return v.text;
  }

  // The index of the earlier state that the field names.
  std::size_t Reference(const Value& object, const std::string& path, std::string_view key) {
    const Value& v = Member(object, path, key);
    const std::string& name = String(v, Path(path, key));
    const auto it = names_.find(name);
    if (it == names_.end())
      Fail(v, Path(path, key),
           Words({"состояние «%1» не задано выше в цепочке",
                  "the state “%1” is not given above in the chain"},
                 {name}));
    return it->second;
  }

  Fixed4 NumberField(const Value& object, const std::string& path, std::string_view key) {
    return Number(Member(object, path, key), Path(path, key));
  }

  // Exactly one of two fields: which one, and its value.
  std::pair<bool, Fixed4> OneOf(const Value& object, const std::string& path, std::string_view a,
                                std::string_view b) {
    const Value* va = object.find(a);
    const Value* vb = object.find(b);
    if ((va == nullptr) == (vb == nullptr))
      Fail(object, path,
           Words({"нужно одно из полей «%1» и «%2»", "one of the fields “%1” and “%2” is needed"},
                 {a, b}));
    return {va != nullptr, Number(va ? *va : *vb, Path(path, va ? a : b))};
  }

  ChainState State(const Value& v, const std::string& path, std::size_t index) {
    if (v.type != Value::Type::Object)
      Fail(v, path, Words({"ожидался объект", "an object expected"}));
    ChainState state;
    const Value& nameValue = Member(v, path, "name");
    state.name = String(nameValue, Path(path, "name"));
    if (const auto problem = NameProblem(state.name)) Fail(nameValue, Path(path, "name"), *problem);
    if (names_.count(state.name))
      Fail(nameValue, Path(path, "name"),
           Words({"имя «%1» уже занято", "the name “%1” is taken"}, {state.name}));

    const Value* type = v.find("inputType");
    const Value* kind = v.find("process");
    if (type != nullptr && kind != nullptr)
      Fail(v, path,
           Words({"поля «inputType» и «process» вместе: состояние задаётся одним из них",
                  "the fields “inputType” and “process” together: a state is given by one of "
                  "them"}));
    if (type == nullptr && kind == nullptr)
      Fail(v, path,
           Words({"нет поля «inputType» или «process»", "no field “inputType” or “process”"}));

    if (type != nullptr) {
      OnlyKeys(v, path, {"name", "inputType", "first", "second"});
      Given g;
      g.inputType = static_cast<int>(
          Integer(*type, Path(path, "inputType"), kMoistureEnthalpy, kTempWetBulb));
      g.first = NumberField(v, path, "first");
      g.second = NumberField(v, path, "second");
      state.source = g;
    } else {
      state.source = ProcessOf(v, *kind, path);
    }
    names_.emplace(state.name, index);
    return state;
  }

  Process ProcessOf(const Value& v, const Value& kindValue, const std::string& path) {
    const std::string& key = String(kindValue, Path(path, "process"));
    const KindDef* kind = DefinitionOfKey(key);
    if (kind == nullptr)
      Fail(kindValue, Path(path, "process"),
           Words({"неизвестный процесс «%1»", "unknown process “%1”"}, {key}));
    std::vector<std::string_view> allowed{"name", "process", "from"};
    for (const FieldDef& f : kind->fields()) {
      allowed.push_back(f.number.key);
      if (f.type == FieldDef::Type::OneOf) allowed.push_back(f.other.key);
    }
    for (const Value& member : v.members) {
      bool known = false;
      for (const std::string_view a : allowed) known = known || member.key == a;
      if (!known)
        Fail(member, Path(path, member.key),
             Words({"неизвестное поле «%1» у процесса «%2»",
                    "unknown field “%1” of the process “%2”"},
                   {member.key, key}));
    }

    Process p{Reference(v, path, "from"), kind->make()};
    for (const FieldDef& f : kind->fields()) {
      switch (f.type) {
        case FieldDef::Type::Number:
          f.setValue(p.parameters, NumberField(v, path, f.number.key));
          break;
        case FieldDef::Type::OneOf: {
          const auto [first, value] = OneOf(v, path, f.number.key, f.other.key);
          f.choose(p.parameters, first ? 0 : 1);
          f.setValue(p.parameters, value);
          break;
        }
        case FieldDef::Type::Reference:
          f.setState(p.parameters, Reference(v, path, f.number.key));
          break;
      }
    }
    return p;
  }

  std::unordered_map<std::string, std::size_t> names_;
};

}  // namespace

void WriteSource(JsonWriter& w, const Chain& chain, const ChainState& state) {
  if (const Given* g = state.given()) {
    w.Key("inputType");
    w.Integer(g->inputType);
    w.Field("first", g->first);
    w.Field("second", g->second);
    return;
  }
  const Process& p = *state.process();
  const KindDef& kind = Definition(p.parameters);
  w.Field("process", kind.key);
  w.Field("from", chain.states.at(p.from).name);
  for (const FieldDef& f : kind.fields()) {
    if (f.type == FieldDef::Type::Reference)
      w.Field(f.number.key, chain.states.at(f.state(p.parameters)).name);
    else
      w.Field(f.Chosen(p.parameters).key, f.value(p.parameters));
  }
}

int VersionOf(const Chain& chain) {
  int version = kChainVersion;
  for (const ChainState& s : chain.states)
    if (const Process* p = s.process())
      version = std::max(version, Definition(p->parameters).version);
  // The user's zones came with the processes of version 2.
  if (!chain.zones.empty()) version = std::max(version, 2);
  return version;
}

std::string ChainToJson(const Chain& chain) {
  JsonWriter w;
  w.BeginObject();
  w.BeforeNext("\n  ");
  w.Field("format", kChainFormat);
  w.BeforeNext("\n  ");
  w.Key("version");
  w.Integer(VersionOf(chain));
  // The tables are the default: their files stay as they were written before the physical model.
  if (!chain.model.isDefault()) {
    w.BeforeNext("\n  ");
    w.Field("model", chain.model.key());
  }
  w.BeforeNext("\n  ");
  w.Field("barInput", chain.barInput);
  w.BeforeNext("\n  ");
  w.Field("flow", chain.flow);
  if (chain.titleBlock) {
    w.BeforeNext("\n  ");
    w.Key("titleBlock");
    w.BeginObject();
    w.Field("project", chain.titleBlock->project);
    w.Field("object", chain.titleBlock->object);
    w.Field("author", chain.titleBlock->author);
    w.Field("date", chain.titleBlock->date);
    w.EndObject();
  }
  if (!chain.zones.empty()) {
    w.BeforeNext("\n  ");
    w.Key("zones");
    w.BeginArray();
    for (const UserZone& z : chain.zones) {
      w.BeforeNext("\n    ");
      w.BeginObject();
      w.Field("name", z.name);
      w.Field("tMin", z.tMin);
      w.Field("tMax", z.tMax);
      w.Field("FMin", z.FMin);
      w.Field("FMax", z.FMax);
      w.EndObject();
    }
    w.Raw("\n  ");
    w.EndArray();
  }
  w.BeforeNext("\n  ");
  w.Key("states");
  w.BeginArray();
  for (const ChainState& s : chain.states) {
    w.BeforeNext("\n    ");
    w.BeginObject();
    w.Field("name", s.name);
    WriteSource(w, chain, s);
    w.EndObject();
  }
  if (!chain.states.empty()) w.Raw("\n  ");
  w.EndArray();
  w.Raw("\n");
  w.EndObject();
  w.Raw("\n");
  return w.take();
}

ReadChain ChainFromJson(std::string_view text) {
  Value root;
  try {
    root = json::Parse(text, json::Limits{kMaxChainFileBytes});
  } catch (const json::Error& e) {
    throw Failure(FailureCode::ChainFile, LineColumn(e.line, e.column) + ": " + e.what());
  }
  return Reader().Read(root);
}

std::optional<Failure> OpenChainText(std::string_view text, Document& doc) {
  ReadChain read;
  try {
    read = ChainFromJson(text);
  } catch (const Failure& e) {
    return e;
  }
  if (auto error = Commit(doc, std::move(read.chain))) {
    std::string message;
    if (const auto i = error->state())
      message += Words({"строка %1 (states[%2])", "line %1 (states[%2])"},
                       {std::to_string(read.stateLines[*i]), std::to_string(*i)});
    else
      message += Words({"цепочка", "chain"});
    return Failure(error->code(), message + ": " + error->message(), error->state(),
                   error->detail());
  }
  return std::nullopt;
}

std::optional<Failure> OpenChainFile(const std::string& path, Document& doc) {
  std::string text;
  if (auto error = fileio::ReadSmallFile(path, kMaxChainFileBytes, text)) return error;
  if (auto error = OpenChainText(text, doc))
    return Failure(error->code(),
                   Words({"Файл «%1», %2", "File “%1”, %2"}, {path, error->message()}),
                   error->state(), error->detail());
  return std::nullopt;
}

std::optional<Failure> SaveChainFile(const std::string& path, const Chain& chain) {
  return fileio::WriteFileAtomically(path, ChainToJson(chain));
}

}  // namespace idcalc::process
