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
const std::vector<ComfortZone>& Zones() {
  static const std::vector<ComfortZone> zones = {
      {"gost-residential-cold",
       "ГОСТ 30494-2011, жилые помещения, холодный период",
       "табл. 1, жилая комната",
       {{"оптимальная", C(20), C(22), Pc(30), Pc(45)},
        {"допустимая", C(18), C(24), Pc(0), Pc(60)}}},
      {"gost-residential-warm",
       "ГОСТ 30494-2011, жилые помещения, теплый период",
       "табл. 1, жилая комната",
       {{"оптимальная", C(22), C(25), Pc(30), Pc(60)},
        {"допустимая", C(20), C(28), Pc(0), Pc(65)}}},
      {"gost-public-cold",
       "ГОСТ 30494-2011, общественные здания, холодный период",
       "табл. 2, помещения 2-й категории",
       {{"оптимальная", C(19), C(21), Pc(30), Pc(45)},
        {"допустимая", C(18), C(23), Pc(0), Pc(60)}}},
      {"gost-public-warm",
       "ГОСТ 30494-2011, общественные здания, теплый период",
       "табл. 2, помещения с постоянным пребыванием людей",
       {{"оптимальная", C(23), C(25), Pc(30), Pc(60)},
        {"допустимая", C(18), C(28), Pc(0), Pc(65)}}},
  };
  return zones;
}

}  // namespace

std::span<const ComfortZone> StandardZones() {
  return Zones();
}

ComfortZone ZoneOf(const UserZone& zone) {
  return {zone.name, zone.name, {}, {{"в зоне", zone.tMin, zone.tMax, zone.FMin, zone.FMax}}};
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
  if (zone.tMin.raw >= zone.tMax.raw)
    return Quantity("t от", zone.tMin, kDegrees) + " не ниже " +
           Quantity("t до", zone.tMax, kDegrees);
  if (zone.FMin.raw < 0 || zone.FMax.raw > kSaturatedRaw || zone.FMin.raw >= zone.FMax.raw)
    return "влажность " + Quantity("F от", zone.FMin, kPercent) + " … " +
           Quantity("F до", zone.FMax, kPercent) + " вне 0 ≤ F от < F до ≤ 100 %";
  return std::nullopt;
}

}  // namespace idcalc::process
