// Comfort zones: the standard's ranges as its tables give them, where a state lies (both ends
// included, the inner region first), the user's zones checked and kept in the chain file as
// version 2, and the table's column and JSON only while a zone is shown.
#include "process/zones.h"

#include <gtest/gtest.h>

#include "process/chain_file.h"
#include "process/table.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

// GOST 30494-2011: table 1 (dwellings, the living room) and table 2 (public buildings), the air
// temperature and relative humidity of the served zone; "F 0" where the table gives only the
// permissible upper limit.
struct StandardRow {
  const char* key;
  const char *optimalT, *optimalF, *permissibleT, *permissibleF;
};
const StandardRow kStandard[] = {
    {"gost-residential-cold", "20 22", "30 45", "18 24", "0 60"},
    {"gost-residential-warm", "22 25", "30 60", "20 28", "0 65"},
    {"gost-public-cold", "19 21", "30 45", "18 23", "0 60"},
    {"gost-public-warm", "23 25", "30 60", "18 28", "0 65"},
};

std::string Range(Fixed4 a, Fixed4 b) {
  return Text(a) + " " + Text(b);
}

TEST(Zones, TheStandardZonesAreTheStandardsTables) {
  ASSERT_EQ(StandardZones().size(), std::size(kStandard));
  for (const StandardRow& row : kStandard) {
    const auto zone = ZoneByKey(Chain{}, row.key);
    ASSERT_TRUE(zone) << row.key;
    ASSERT_EQ(zone->regions.size(), 2u);
    EXPECT_EQ(zone->regions[0].name, "оптимальная");
    EXPECT_EQ(Range(zone->regions[0].tMin, zone->regions[0].tMax), row.optimalT) << row.key;
    EXPECT_EQ(Range(zone->regions[0].FMin, zone->regions[0].FMax), row.optimalF) << row.key;
    EXPECT_EQ(zone->regions[1].name, "допустимая");
    EXPECT_EQ(Range(zone->regions[1].tMin, zone->regions[1].tMax), row.permissibleT) << row.key;
    EXPECT_EQ(Range(zone->regions[1].FMin, zone->regions[1].FMax), row.permissibleF) << row.key;
    EXPECT_NE(zone->source.find("табл."), std::string::npos);
  }
  EXPECT_FALSE(ZoneByKey(Chain{}, "gost"));
}

Reading At(const char* t, const char* F) {
  Reading r;
  r.t = F4(t);
  r.F = F4(F);
  return r;
}

TEST(Zones, AStateLiesInTheFirstRegionThatHoldsItEndsIncluded) {
  const ComfortZone zone = *ZoneByKey(Chain{}, "gost-residential-cold");
  const struct {
    const char *t, *F;
    std::optional<std::size_t> region;
  } cases[] = {
      {"21", "40", 0},       {"20", "30", 0},       {"22", "45", 0},   {"22.0001", "40", 1},
      {"21", "45.0001", 1},  {"19", "10", 1},       {"24", "60", 1},   {"24.0001", "40", {}},
      {"21", "60.0001", {}}, {"17.9999", "40", {}}, {"21", "100", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RegionOf(zone, At(c.t, c.F)), c.region) << c.t << " °C, " << c.F << " %";
  EXPECT_EQ(ZoneCell(zone, At("21", "40")), "оптимальная");
  EXPECT_EQ(ZoneCell(zone, At("30", "40")), "вне зоны");
}

Chain WithZones(std::vector<UserZone> zones) {
  Chain chain = MakeChain({GivenState("A", 3, "21", "50"), GivenState("B", 3, "26", "50")});
  chain.zones = std::move(zones);
  return chain;
}

TEST(Zones, TheUsersZonesAreCheckedAsTheChainIs) {
  const struct {
    UserZone zone;
    const char* message;
  } bad[] = {
      {{"Офис", F4("23"), F4("21"), F4("40"), F4("55")},
       "Зона «Офис»: t от = 23 °С не ниже t до = 21 °С"},
      {{"Офис", F4("21"), F4("23"), F4("55"), F4("40")},
       "Зона «Офис»: влажность F от = 55 % … F до = 40 % вне 0 ≤ F от < F до ≤ 100 %"},
      {{"Офис", F4("21"), F4("23"), F4("40"), F4("100.0001")},
       "Зона «Офис»: влажность F от = 40 % … F до = 100.0001 % вне 0 ≤ F от < F до ≤ 100 %"},
      {{" Офис", F4("21"), F4("23"), F4("40"), F4("55")},
       "Зона № 1: имя начинается или кончается пробелом"},
      // --zone gost-public-cold chose the standard zone, the window this one.
      {{"gost-public-cold", F4("21"), F4("23"), F4("40"), F4("55")},
       "Зона «gost-public-cold»: это ключ стандартной зоны"},
  };
  for (const auto& b : bad) {
    try {
      Calculate(WithZones({b.zone}));
      ADD_FAILURE() << b.message;
    } catch (const Failure& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }
  const UserZone office{"Офис", F4("21"), F4("23"), F4("40"), F4("55")};
  EXPECT_THROW(Calculate(WithZones({office, office})), Failure);
  EXPECT_NO_THROW(Calculate(WithZones({office})));
}

TEST(Zones, AreKeptInTheChainFileAsVersionTwo) {
  const Chain chain = WithZones({{"Офис", F4("21"), F4("23.5"), F4("40"), F4("55")},
                                 {"Серверная", F4("18"), F4("27"), F4("20"), F4("80")}});
  const std::string text = ChainToJson(chain);
  EXPECT_NE(text.find("\"version\":2,"), std::string::npos);
  EXPECT_NE(
      text.find("\n  \"zones\":[\n    {\"name\":\"Офис\",\"tMin\":21,\"tMax\":23.5,\"FMin\":40,"
                "\"FMax\":55},\n    {\"name\":\"Серверная\","),
      std::string::npos)
      << text;
  const ReadChain read = ChainFromJson(text);
  EXPECT_EQ(read.chain.zones, chain.zones);
  EXPECT_EQ(ChainToJson(read.chain), text);
  // Without zones the file is version 1, as before.
  EXPECT_NE(ChainToJson(WithZones({})).find("\"version\":1,"), std::string::npos);
  // A zone the reader refuses names its place.
  std::string upsideDown = text;
  upsideDown.replace(upsideDown.find("\"tMax\":23.5"), 11, "\"tMax\":20.5");
  try {
    ChainFromJson(upsideDown);
    FAIL() << "read";
  } catch (const Failure& e) {
    EXPECT_NE(std::string(e.what()).find("(zones[0]): t от = 21 °С не ниже t до = 20.5 °С"),
              std::string::npos)
        << e.what();
  }
  std::string twice = text;
  twice.replace(twice.find("Серверная"), std::string("Серверная").size(), "Офис");
  EXPECT_THROW(ChainFromJson(twice), Failure);
}

TEST(Zones, TheTableSaysWhereEachStateLiesOnlyWhileAZoneIsShown) {
  InitFloatingPoint();
  SetDecimalSeparator(".");
  const Chain chain = WithZones({{"Офис", F4("21"), F4("23"), F4("40"), F4("55")}});
  const Calculated c = Calculate(chain);
  const Table plain = BuildTable(chain, c, ".");
  EXPECT_EQ(plain.stateColumns.size(), 8u);
  const auto zone = ZoneByKey(chain, "Офис");
  ASSERT_TRUE(zone);
  const Table shown = BuildTable(chain, c, ".", &*zone);
  ASSERT_EQ(shown.stateColumns.size(), 9u);
  EXPECT_EQ(shown.stateColumns.back().title, "Зона");
  EXPECT_EQ(shown.states[0].back(), "в зоне");    // 21 °C, F = 50.0002 %
  EXPECT_EQ(shown.states[1].back(), "вне зоны");  // 26 °C
  EXPECT_EQ(shown.title, plain.title + "; зона: Офис");
  const std::string json = TableJson(chain, c, &*zone);
  EXPECT_NE(json.find("\"zone\":{\"key\":\"Офис\",\"name\":\"Офис\",\"source\":\"\",\"regions\":["
                      "{\"name\":\"в зоне\",\"tMin\":21,\"tMax\":23,\"FMin\":40,\"FMax\":55}]}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"beyondSaturation\":false,\"zone\":\"в зоне\"}"), std::string::npos);
  EXPECT_NE(json.find("\"beyondSaturation\":false,\"zone\":null}"), std::string::npos);
  EXPECT_EQ(TableJson(chain, c).find("\"zone\""), std::string::npos);
}

}  // namespace
}  // namespace idcalc::process
