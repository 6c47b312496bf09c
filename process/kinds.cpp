// The table of the process kinds: keys, names, fields with their units, the editor's inputs and
// the formula of each kind.
#include "process/kinds.h"

#include <type_traits>
#include <utility>

#include "process/texts.h"

namespace idcalc::process {
namespace {

// The class of a member pointer.
template <class T>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
  using Class = C;
  using Value = V;
};
template <auto M>
using ClassOf = typename MemberOf<decltype(M)>::Class;

template <auto M>
Fixed4 Get(const Parameters& p) {
  return std::get<ClassOf<M>>(p).*M;
}
template <auto M>
void Set(Parameters& p, Fixed4 v) {
  std::get<ClassOf<M>>(p).*M = v;
}
template <auto M>
int GetChoice(const Parameters& p) {
  return static_cast<int>(std::get<ClassOf<M>>(p).*M);
}
template <auto M>
void SetChoice(Parameters& p, int choice) {
  std::get<ClassOf<M>>(p).*M = static_cast<typename MemberOf<decltype(M)>::Value>(choice);
}
template <auto M>
std::size_t GetState(const Parameters& p) {
  return std::get<ClassOf<M>>(p).*M;
}
template <auto M>
void SetState(Parameters& p, std::size_t state) {
  std::get<ClassOf<M>>(p).*M = state;
}

template <auto M>
constexpr FieldDef Number(NumberDef number, std::string_view edit) {
  FieldDef f;
  f.number = number;
  f.edit = edit;
  f.value = &Get<M>;
  f.setValue = &Set<M>;
  return f;
}

template <auto Choice, auto M>
constexpr FieldDef OneOf(NumberDef number, NumberDef other, std::string_view choice,
                         std::string_view edit) {
  FieldDef f = Number<M>(number, edit);
  f.type = FieldDef::Type::OneOf;
  f.other = other;
  f.choice = choice;
  f.chosen = &GetChoice<Choice>;
  f.choose = &SetChoice<Choice>;
  return f;
}

template <auto M>
constexpr FieldDef Reference(std::string_view key, std::string_view choice, Phrase unset,
                             Phrase tooFew) {
  FieldDef f;
  f.type = FieldDef::Type::Reference;
  f.number = {key, {}, {}};
  f.choice = choice;
  f.unset = unset;
  f.tooFew = tooFew;
  f.state = &GetState<M>;
  f.setState = &SetState<M>;
  return f;
}

template <class P>
Parameters Make() {
  return P{};
}

// The same end temperature for heating and the ray.
constexpr NumberDef kT2{"t2", kSymbolT2, kDegrees};
constexpr NumberDef kF2{"F2", kSymbolF2, kPercent};
// The heat of the kinds given by their power.
constexpr NumberDef kPower{"Q", Unchanged("Q"), kKilowatts};

constexpr KindDef kKinds[] = {
    {Kind::Heating,
     "heating",
     {"Нагрев", "Heating"},
     {"Сухое охлаждение", "Dry cooling"},
     [](const Parameters& p, Fixed4 startTemp) {
       return std::get<Heating>(p).t2.raw < startTemp.raw;
     },
     true,
     {Number<&Heating::t2>(kT2, "EdHeatingT2")},
     "BtAddHeating",
     &Make<Heating>,
     [](const ProcessInput& in, const Parameters& p) {
       return Heat(in.calc, in.start, std::get<Heating>(p));
     }},
    {Kind::Adiabatic,
     "adiabatic",
     {"Адиабатное увлажнение", "Adiabatic humidification"},
     {},
     nullptr,
     true,
     {OneOf<&Adiabatic::until, &Adiabatic::value>(kT2, kF2, "CbAdiabaticUntil",
                                                  "EdAdiabaticValue")},
     "BtAddAdiabatic",
     &Make<Adiabatic>,
     [](const ProcessInput& in, const Parameters& p) {
       return HumidifyAdiabatic(in.calc, in.start, std::get<Adiabatic>(p), in.tLow);
     }},
    {Kind::Steam,
     "steam",
     {"Паровое увлажнение", "Steam humidification"},
     {},
     nullptr,
     true,
     {OneOf<&Steam::until, &Steam::value>({"d2", kSymbolD2, kGramsPerKg}, kF2, "CbSteamUntil",
                                          "EdSteamValue")},
     "BtAddSteam",
     &Make<Steam>,
     [](const ProcessInput& in, const Parameters& p) {
       return HumidifySteam(in.calc, in.start, std::get<Steam>(p));
     }},
    {Kind::Coil,
     "coil",
     {"Охлаждение с осушением", "Cooling with dehumidification"},
     {},
     nullptr,
     true,
     {Number<&Coil::tAdp>({"tAdp", Unchanged("t ADP"), kDegrees}, "EdCoilAdp"),
      Number<&Coil::bypass>({"bypass", Unchanged("BF"), kNoUnit}, "EdCoilBypass")},
     "BtAddCoil",
     &Make<Coil>,
     [](const ProcessInput& in, const Parameters& p) {
       return CoolAndDry(in.calc, in.start, std::get<Coil>(p), in.tLow);
     }},
    {Kind::Mixing,
     "mixing",
     {"Смешение", "Mixing"},
     {},
     nullptr,
     false,
     {Reference<&Mixing::with>(
          "with", "CbMixingWith",
          {"Выберите второе состояние смешения", "Choose the second state of the mixing"},
          {"Для смешения нужны два состояния", "Mixing needs two states"}),
      Number<&Mixing::flowFrom>({"flowFrom", Unchanged("G₁"), kKgPerHour}, "EdMixingFlowFrom"),
      Number<&Mixing::flowWith>({"flowWith", Unchanged("G₂"), kKgPerHour}, "EdMixingFlowWith")},
     "BtAddMixing",
     &Make<Mixing>,
     [](const ProcessInput& in, const Parameters& p) {
       return Mix(in.calc, in.start, in.referenced[0], std::get<Mixing>(p));
     }},
    {Kind::Ray,
     "ray",
     {"Луч ε", "Ray ε"},
     {},
     nullptr,
     true,
     {Number<&Ray::epsilon>({"epsilon", Unchanged("ε"), kKjPerKg}, "EdRayEpsilon"),
      Number<&Ray::t2>(kT2, "EdRayT2")},
     "BtAddRay",
     &Make<Ray>,
     [](const ProcessInput& in, const Parameters& p) {
       return FollowRay(in.calc, in.start, std::get<Ray>(p));
     }},
    {Kind::HeatingPower,
     "heatingPower",
     {"Нагрев по мощности", "Heating by power"},
     {"Охлаждение по мощности", "Cooling by power"},
     [](const Parameters& p, Fixed4) { return std::get<HeatingPower>(p).power.raw < 0; },
     true,
     {Number<&HeatingPower::power>(kPower, "EdHeatingPowerQ")},
     "BtAddHeatingPower",
     &Make<HeatingPower>,
     [](const ProcessInput& in, const Parameters& p) {
       return HeatByPower(in.calc, in.start, std::get<HeatingPower>(p), in.flow, in.tLow);
     },
     2},
    {Kind::SteamFlow,
     "steamFlow",
     {"Паровое увлажнение по расходу", "Steam humidification by flow"},
     {},
     nullptr,
     true,
     {Number<&SteamFlow::water>({"W", Unchanged("W"), kKgPerHour}, "EdSteamFlowW")},
     "BtAddSteamFlow",
     &Make<SteamFlow>,
     [](const ProcessInput& in, const Parameters& p) {
       return SteamByFlow(in.calc, in.start, std::get<SteamFlow>(p), in.flow);
     },
     2},
    {Kind::Cooler,
     "cooler",
     {"Воздухоохладитель", "Air cooler"},
     {},
     nullptr,
     true,
     {Number<&Cooler::power>(kPower, "EdCoolerQ"),
      Number<&Cooler::shr>({"shr", Unchanged("SHR"), kNoUnit}, "EdCoolerShr")},
     "BtAddCooler",
     &Make<Cooler>,
     [](const ProcessInput& in, const Parameters& p) {
       return Cool(in.calc, in.start, std::get<Cooler>(p), in.flow);
     },
     2},
    {Kind::Recovery,
     "recovery",
     {"Рекуперация тепла", "Heat recovery"},
     {"Рекуперация тепла и влаги", "Heat and moisture recovery"},
     [](const Parameters& p, Fixed4) { return std::get<Recovery>(p).etaD.raw != 0; },
     true,
     {Reference<&Recovery::exhaust>("exhaust", "CbRecoveryExhaust",
                                    {"Выберите вытяжку: состояние удаляемого воздуха",
                                     "Choose the exhaust: the state of the air taken out"},
                                    {"Для рекуперации нужны два состояния: приток и вытяжка",
                                     "Heat recovery needs two states: the supply and the exhaust"}),
      Number<&Recovery::flowExhaust>({"flowExhaust", {"Gв", "Gex"}, kKgPerHour}, "EdRecoveryFlow"),
      Number<&Recovery::etaT>({"etaT", Unchanged("ηt"), kNoUnit}, "EdRecoveryEtaT"),
      Number<&Recovery::etaD>({"etaD", {"ηd", "ηx"}, kNoUnit}, "EdRecoveryEtaD")},
     "BtAddRecovery",
     &Make<Recovery>,
     [](const ProcessInput& in, const Parameters& p) {
       return Recover(in.calc, in.start, in.referenced[0], std::get<Recovery>(p), in.flow, in.tLow);
     },
     2},
};

constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  return std::size(kKinds) == std::variant_size_v<Parameters>;
}
static_assert(InKindOrder(), "one entry per alternative of Parameters, in its order");

}  // namespace

std::span<const KindDef> Kinds() {
  return kKinds;
}

const KindDef& Definition(Kind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

const KindDef* DefinitionOfKey(std::string_view key) {
  for (const KindDef& k : kKinds)
    if (k.key == key) return &k;
  return nullptr;
}

std::vector<std::size_t> Starts(const Process& p) {
  std::vector<std::size_t> starts{p.from};
  for (const FieldDef& f : Definition(p.parameters).fields())
    if (f.type == FieldDef::Type::Reference) starts.push_back(f.state(p.parameters));
  return starts;
}

void MoveStarts(Process& p, const std::vector<std::size_t>& moved) {
  p.from = moved[p.from];
  for (const FieldDef& f : Definition(p.parameters).fields())
    if (f.type == FieldDef::Type::Reference) f.setState(p.parameters, moved[f.state(p.parameters)]);
}

}  // namespace idcalc::process
