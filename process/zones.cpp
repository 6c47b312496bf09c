// The standard comfort zones and where a state lies in a zone.
#include "process/zones.h"

#include "process/calculate.h"
#include "process/texts.h"

namespace idcalc::process {
namespace {

constexpr Fixed4 C(std::int64_t degrees) {
  return Fixed4{degrees * 10000};
}
constexpr Fixed4 Pc(std::int64_t percent) {
  return Fixed4{percent * 10000};
}

// GOST 30494-2011 "Здания жилые и общественные. Параметры микроклимата в помещениях", the air
// temperature and relative humidity of the served zone (the tables write F from the upper end
// down, "45–30"; the permissible F is an upper limit, its lower end not set).
constexpr Phrase kOptimal{"оптимальная", "optimal"};
constexpr Phrase kPermissible{"допустимая", "permissible"};

struct RegionDef {
  const Phrase& name;
  Fixed4 tMin, tMax, FMin, FMax;
};
struct ZoneDef {
  std::string_view key;
  Phrase name, source;
  RegionDef optimal, permissible;
};

constexpr ZoneDef kZones[] = {
    {"gost-residential-cold",
     {"ГОСТ 30494-2011, жилые помещения, холодный период",
      "GOST 30494-2011, residential rooms, cold period"},
     {"табл. 1, жилая комната", "table 1, living room"},
     {kOptimal, C(20), C(22), Pc(30), Pc(45)},
     {kPermissible, C(18), C(24), Pc(0), Pc(60)}},
    {"gost-residential-warm",
     {"ГОСТ 30494-2011, жилые помещения, теплый период",
      "GOST 30494-2011, residential rooms, warm period"},
     {"табл. 1, жилая комната", "table 1, living room"},
     {kOptimal, C(22), C(25), Pc(30), Pc(60)},
     {kPermissible, C(20), C(28), Pc(0), Pc(65)}},
    {"gost-public-cold",
     {"ГОСТ 30494-2011, общественные здания, холодный период",
      "GOST 30494-2011, public buildings, cold period"},
     {"табл. 2, помещения 2-й категории", "table 2, rooms of category 2"},
     {kOptimal, C(19), C(21), Pc(30), Pc(45)},
     {kPermissible, C(18), C(23), Pc(0), Pc(60)}},
    {"gost-public-warm",
     {"ГОСТ 30494-2011, общественные здания, теплый период",
      "GOST 30494-2011, public buildings, warm period"},
     {"табл. 2, помещения с постоянным пребыванием людей",
      "table 2, rooms where people stay permanently"},
     {kOptimal, C(23), C(25), Pc(30), Pc(60)},
     {kPermissible, C(18), C(28), Pc(0), Pc(65)}},
};

// The zones in the current language, each language's made once.
const std::vector<ComfortZone>& Zones() {
  const auto made = [](Language language) {
    std::vector<ComfortZone> zones;
    for (const ZoneDef& z : kZones) {
      std::vector<ZoneRegion> regions;
      for (const RegionDef& r : {z.optimal, z.permissible})
        regions.push_back({std::string(In(language, r.name)), r.tMin, r.tMax, r.FMin, r.FMax});
      zones.push_back({std::string(z.key), std::string(In(language, z.name)),
                       std::string(In(language, z.source)), std::move(regions)});
    }
    return zones;
  };
  static const std::vector<ComfortZone> russian = made(Language::Russian);
  static const std::vector<ComfortZone> english = made(Language::English);
  return CurrentLanguage() == Language::English ? english : russian;
}

}  // namespace

std::span<const ComfortZone> StandardZones() {
  return Zones();
}

ComfortZone ZoneOf(const UserZone& zone) {
  return {
      zone.name,
      zone.name,
      {},
      {{std::string(Say({"в зоне", "in the zone"})), zone.tMin, zone.tMax, zone.FMin, zone.FMax}}};
}

std::optional<ComfortZone> ZoneByKey(const Chain& chain, std::string_view key) {
  for (const ComfortZone& z : Zones())
    if (z.key == key) return z;
  for (const UserZone& z : chain.zones)
    if (z.name == key) return ZoneOf(z);
  return std::nullopt;
}

std::optional<std::size_t> RegionOf(const ComfortZone& zone, const Reading& r) {
  for (std::size_t i = 0; i < zone.regions.size(); ++i) {
    const ZoneRegion& z = zone.regions[i];
    if (r.t.raw >= z.tMin.raw && r.t.raw <= z.tMax.raw && r.F.raw >= z.FMin.raw &&
        r.F.raw <= z.FMax.raw)
      return i;
  }
  return std::nullopt;
}

std::optional<std::string> ZoneProblem(const UserZone& zone) {
  if (auto problem = NameProblem(zone.name)) return problem;
  // A key names a zone on the command line: the user's one would never be the one chosen.
  for (const ZoneDef& z : kZones)
    if (z.key == zone.name)
      return std::string(Say({"это ключ стандартной зоны", "that is a standard zone's key"}));
  if (zone.tMin.raw >= zone.tMax.raw)
    return Fill(Say({"%1 не ниже %2", "%1 not below %2"}),
                {Quantity({"t от", "t from"}, zone.tMin, kDegrees),
                 Quantity({"t до", "t to"}, zone.tMax, kDegrees)});
  if (zone.FMin.raw < 0 || zone.FMax.raw > kSaturatedRaw || zone.FMin.raw >= zone.FMax.raw)
    return Fill(Say({"влажность %1 … %2 вне 0 ≤ F от < F до ≤ 100 %",
                     "humidity %1 … %2 outside 0 ≤ φ from < φ to ≤ 100 %"}),
                {Quantity({"F от", "φ from"}, zone.FMin, kPercent),
                 Quantity({"F до", "φ to"}, zone.FMax, kPercent)});
  return std::nullopt;
}

}  // namespace idcalc::process
