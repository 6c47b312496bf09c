// The failure's message made whole: the control characters of the user's text shown as escapes.
#include "core/failure.h"

#include <utility>

namespace idcalc {
namespace {

std::string Shown(std::string text) {
  std::string shown;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\n' && c != '\t') || b == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[b >> 4];
      shown += kHex[b & 15];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

Failure::Failure(FailureCode code, std::string message)
    : code_(code), message_(Shown(std::move(message))) {}

Failure::Failure(FailureCode code, std::string message, std::optional<std::size_t> state,
                 std::string detail)
    : code_(code),
      message_(Shown(std::move(message))),
      state_(state),
      detail_(Shown(std::move(detail))) {}

}  // namespace idcalc
