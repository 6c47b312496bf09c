// A strict, independent reader of the tool's JSON lines, for checking them rather than using them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace idcalc::fuzz {

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// One JSON value as read: strings decoded, every other value kept as its text.
struct JsonValue {
  bool isString = false;
  std::string text;
};
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

// Reads exactly one JSON object of strings, numbers, true, false and null (nested objects and
// arrays are rejected, as the tool writes none); nullopt when line is anything else. Duplicate
// keys are rejected.
std::optional<JsonObject> ParseFlatJsonObject(std::string_view line);

}  // namespace idcalc::fuzz
