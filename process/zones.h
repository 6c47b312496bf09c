// Comfort zones of indoor air: the standard's optimal and permissible ranges for the cold and the
// warm period, and the user's own zones of a chain; where a state lies in the zone shown.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "process/chain.h"

namespace idcalc::process {

// One shaded range: t from tMin to tMax and F from FMin to FMax, both ends included.
struct ZoneRegion {
  std::string name;  // where a state inside it lies: "оптимальная", "допустимая", "в зоне"
  Fixed4 tMin, tMax, FMin, FMax;
};

// A zone as it is chosen and shown: a standard one by its key, or a chain's own by its name.
struct ComfortZone {
  std::string key;  // "gost-residential-cold"; a user zone's name
  std::string name;  // the legend's and the table's: "ГОСТ 30494-2011, жилые помещения, …"
  std::string source;               // the standard's table it comes from; empty for a user zone
  std::vector<ZoneRegion> regions;  // the inner first: a state lies in the first that holds it
};

// The standard zones: GOST 30494-2011 for residential rooms (table 1, the living room) and for
// public buildings (table 2: rooms of category 2, mental work and study, in the cold period;
// rooms where people stay in the warm period), each with its optimal range inside the
// permissible one. Where the standard sets only an upper F for the permissible range, its lower
// end is 0 %.
std::span<const ComfortZone> StandardZones();

// The zone of `key` among the standard zones and the chain's own (by name); none for another key.
std::optional<ComfortZone> ZoneByKey(const Chain& chain, std::string_view key);

// A user zone as a zone to show: one region, "в зоне".
ComfortZone ZoneOf(const UserZone& zone);

// The region of `zone` that holds the state's t and F, by its index; none outside every region.
std::optional<std::size_t> RegionOf(const ComfortZone& zone, const Reading& r);

// What is wrong with a user zone (its name as a state's, t and F ranges), or nothing.
std::optional<std::string> ZoneProblem(const UserZone& zone);

// The most zones a chain keeps.
inline constexpr std::size_t kMaxZones = 100;

}  // namespace idcalc::process
