// A batch case in the physical model: the entries on the batch's state, the result on its own.
#include "cli/batch.h"
#include "cli/json.h"
#include "core/air_state.h"
#include "core/ashrae.h"
#include "core/calculation.h"

namespace idcalc::cli {

bool AppendAshraeCase(AirState& entries, int inputType, long double first, long double second,
                      long double pressure, bool json, const DecimalBytes& plain, OutputBuffer& out,
                      CalcFault& fault) {
  ashrae::State s;
  if (!TryEnterValues(entries, inputType, first, second, pressure, fault) ||
      !ashrae::TryCalculate(inputType, entries.*kFirstEntry[inputType - 1],
                            entries.*kSecondEntry[inputType - 1], entries.barInput, s, fault))
    return false;
  AppendAshraeResult(out, inputType, s, json, plain);
  return true;
}

void AppendAshraeResult(OutputBuffer& out, int inputType, const ashrae::State& s, bool json,
                        const DecimalBytes& plain) {
  if (json) {
    AppendAshraeJson(out, inputType, s, ResultTexts(Model::Ashrae, ReadingOf(s)));
    out.push_back('\n');
  } else {
    char* const start = out.tail(kPlainResultRoom);
    out.commit(static_cast<std::size_t>(WritePlainResult(start, plain, s, s.hasDewPoint) - start));
  }
}

}  // namespace idcalc::cli
