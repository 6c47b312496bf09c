// The table model as a ModelDef, visible to the compiler: the batch's compile-time kernel reads
// its properties as constants.
#pragma once

#include <optional>

#include "core/constants.h"
#include "core/limits.h"
#include "core/model.h"

namespace idcalc {

namespace tables {

// Its operations (core/tables_model.cpp): the mode routine of the input type on the state the
// request stored, the diagram's limits at the calculator's factor, and its curves' solvers.
bool Calculate(AirState& s, int inputType, bool fog, ModelState& out, CalcFault& fault);
Limits DiagramLimits(const Calculator& calc);
std::optional<Reading> AtHumidity(const Calculator& calc, Fixed4 t, Fixed4 F,
                                  std::optional<Fixed4> satPressure);
std::optional<Reading> AtEnthalpyLimit(const Calculator& calc, Fixed4 t);

}  // namespace tables

inline constexpr ModelDef kTablesModel = {
    .key = "tables",
    .name = {"По таблицам I-d диаграммы", "By the I-d diagram's tables"},
    .calculate = tables::Calculate,
    .calculateMany = nullptr,   // one by one, on the request's state
    .calculatePlane = nullptr,  // its calculation is the plane's already
    .windowsState = true,
    .reducesByFactor = true,
    .givesBelowZero = false,
    .fogBeyondSaturation = false,
    .dewPointOnCurve = false,
    .enthalpy = kTablesEnthalpy,
    .fogWaterHeat = 0,
    .limits = tables::DiagramLimits,
    .atHumidity = tables::AtHumidity,
    .atEnthalpyLimit = tables::AtEnthalpyLimit,
    .fields = kAllStateFields & ~FieldBit(StateField::VapourPressure),
    .failureFields = kAllStateFields & ~FieldBit(StateField::VapourPressure),
};

}  // namespace idcalc
