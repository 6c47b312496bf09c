// A strict JSON reader (RFC 8259) with limits, for files a user may have edited by hand or been
// sent: anything that is not exactly one well-formed JSON value within the limits is refused
// with the line and column where it goes wrong.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace idcalc::process::json {

struct Value {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  std::string text;  // a number exactly as written, or a string's UTF-8 with escapes resolved
  std::vector<Value> items;    // an array's
  std::vector<Value> members;  // an object's, in order, each with its key; keys are unique
  std::string key;             // a member's key in its object
  int line = 0, column = 0;    // where the value starts, from 1

  // The member named `key`, or nullptr.
  const Value* find(std::string_view key) const;
};

struct Limits {
  std::size_t maxBytes = std::size_t(1) << 20;  // the whole text
  int maxDepth = 16;                            // arrays and objects inside each other
  std::size_t maxStringBytes = 4096;
  std::size_t maxNumberChars = 40;
  std::size_t maxValues = 200000;
};

// Where and why a text is not accepted; the message is Russian and names what was expected.
class Error : public std::runtime_error {
 public:
  Error(int line, int column, const std::string& message)
      : std::runtime_error(message), line(line), column(column) {}
  int line, column;  // column in characters, from 1
};

// Parses `text` as exactly one JSON value, with blanks around it and an optional UTF-8 byte-order
// mark before it. Strings must be valid UTF-8, escapes well formed (a surrogate only in a pair),
// numbers in JSON's grammar, keys unique in their object. Raises Error.
Value Parse(std::string_view text, const Limits& limits = {});

}  // namespace idcalc::process::json
