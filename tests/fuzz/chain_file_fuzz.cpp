// Fuzz target: the chain file reader. The input is a file's text.
//
// Properties: reading ends in a chain or in the file error, never in anything else; a chain read
// writes out as text that reads back to the same chain and text; calculating it ends in its
// figures or in the chain error, and leaves airState as it was.
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "core/air_state.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "process/calculate.h"
#include "process/chain_file.h"
#include "tests/fuzz/check.h"

namespace idcalc::fuzz {
namespace {

bool SameFields(const AirState& a, const AirState& b) {
  return a.airTemp == b.airTemp && a.moisture == b.moisture && a.enthalpy == b.enthalpy &&
         a.humidity == b.humidity && a.barInput == b.barInput && a.inputType == b.inputType &&
         a.reportText.view() == b.reportText.view();
}

void ReadAndCalculate(std::string_view text) {
  process::ReadChain read;
  try {
    read = process::ChainFromJson(text);
  } catch (const Failure& e) {
    Check(std::string_view(e.what()).starts_with("строка "), "a file error names its line",
          e.what());
    return;
  } catch (const std::exception& e) {
    Fail("reading raised something other than the file error", e.what());
  }
  const std::string written = process::ChainToJson(read.chain);
  try {
    Check(process::ChainToJson(process::ChainFromJson(written).chain) == written,
          "a written chain reads back to itself", written);
  } catch (const std::exception& e) {
    Fail("a written chain does not read back", e.what());
  }

  AirState marked;
  marked.inputType = 3;
  marked.airTemp.raw = 123;
  marked.barInput.raw = 456;
  marked.reportText.append("marked");
  airState = marked;
  try {
    process::Calculate(read.chain);
  } catch (const Failure&) {
  } catch (const std::exception& e) {
    Fail("calculating raised something other than the chain error", e.what());
  }
  Check(SameFields(airState, marked), "calculating leaves airState as it was");
}

}  // namespace
}  // namespace idcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    idcalc::InitFloatingPoint();
    idcalc::SetDecimalSeparator(".");
    return true;
  }();
  (void)ready;
  idcalc::fuzz::ReadAndCalculate(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
