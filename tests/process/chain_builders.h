// Test helpers: chains built from number texts, and a state compared with typing its pair.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/extended.h"
#include "core/number_text.h"
#include "process/calculate.h"
#include "process/chain.h"
#include "tests/diagram/typed.h"

namespace idcalc::process {

// A value as the calculator stores a typed entry.
inline Fixed4 F4(std::string_view text) {
  long double v = 0;
  EXPECT_TRUE(TryTextToValue(text, ".", v)) << text;
  Fixed4 f;
  Store(f, ScaleEntry(v));
  return f;
}

inline std::string Text(Fixed4 v) {
  return Fixed4ToText(v);
}

inline ChainState GivenState(std::string name, int type, std::string_view first,
                             std::string_view second) {
  return {std::move(name), Given{type, F4(first), F4(second)}};
}

inline ChainState MadeState(std::string name, std::size_t from, Parameters p) {
  return {std::move(name), Process{from, std::move(p)}};
}

inline Chain MakeChain(std::vector<ChainState> states, std::string_view bar = "101325",
                       std::string_view flow = "10000") {
  Chain c;
  c.barInput = F4(bar);
  c.flow = F4(flow);
  c.states = std::move(states);
  return c;
}

// Every field of `r` is what typing `pair` into the calculator at `barInput` shows.
inline void ExpectTypingGives(const Given& pair, Fixed4 barInput, const Reading& r) {
  ASSERT_TRUE(diagram::Typed(pair.inputType, pair.first, pair.second, barInput));
  EXPECT_EQ(Text(r.t), Text(airState.airTemp));
  EXPECT_EQ(Text(r.d), Text(airState.moisture));
  EXPECT_EQ(Text(r.I), Text(airState.enthalpy));
  EXPECT_EQ(Text(r.F), Text(airState.humidity));
  EXPECT_EQ(Text(r.wetBulb), Text(airState.wetBulb));
  EXPECT_EQ(Text(r.dewPoint), Text(airState.dewPoint));
}

// The suites' floating-point unit and separator.
class ChainTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitFloatingPoint(); }
  void SetUp() override { SetDecimalSeparator("."); }
};

}  // namespace idcalc::process
