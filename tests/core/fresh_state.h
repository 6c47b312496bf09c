// Test fixture: every test starts from an all-zero state and the "." separator.
#pragma once

#include <gtest/gtest.h>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/extended.h"
#include "core/number_text.h"

namespace idcalc {

class FreshState : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFloatingPoint();
    SetDecimalSeparator(".");
    airState = AirState{};
  }

  // A value as its Fixed4 text, the way results are read.
  static std::string Text(Fixed4 v) { return Fixed4ToText(v); }

  static CalcResult Run(int type, std::string_view first, std::string_view second,
                        std::string_view pressure) {
    airState.inputType = type;
    return RunCalculation(type, first, second, pressure);
  }
};

}  // namespace idcalc
