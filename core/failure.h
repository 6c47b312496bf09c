// The one error type of the files and the chains: what failed, as a code a program acts on, and
// the message a user reads, whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace idcalc {

enum class FailureCode : std::uint8_t {
  FileRead = 1,  // a file could not be read: its name and the system's reason
  FileWrite,     // a file could not be written or replaced, or only so far
  ChainFile,     // a text that is no chain file: the line, the column and the field
  Chain,         // a chain that does not calculate as a whole: its pressure, flow, title, size
  ChainState,    // a state of the chain that does not calculate: its name, pair or process
};

// Returned as a value (std::optional<Failure>) by the files' and the chains' functions, raised
// where a chain's calculation stops. Its message never holds a control character but the line
// feed and the tab: one that came from the user's text (a NUL in a file's field) is shown as
// \xHH, so every way of showing the message (a C string among them) shows all of it.
class Failure : public std::exception {
 public:
  Failure(FailureCode code, std::string message);
  // A chain state's failure: the state's index, and the message without its name in front
  // (what the process panel shows beside the state).
  Failure(FailureCode code, std::string message, std::optional<std::size_t> state,
          std::string detail);

  FailureCode code() const noexcept { return code_; }
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  std::optional<std::size_t> state() const noexcept { return state_; }
  const std::string& detail() const noexcept { return detail_; }

 private:
  FailureCode code_;
  std::string message_;
  std::optional<std::size_t> state_;
  std::string detail_;
};

// The message of the failure there was, or `none`.
inline std::string MessageOr(const std::optional<Failure>& failure, std::string none) {
  return failure ? failure->message() : none;
}

}  // namespace idcalc
