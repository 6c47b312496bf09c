// The one JSON writer: escaping with UTF-8 repair, placing commas by nesting, and exact numbers.
#include <gtest/gtest.h>

#include <string>

#include "text/json_writer.h"

namespace idcalc {
namespace {

std::string Quoted(std::string_view s) {
  JsonWriter w;
  w.String(s);
  return w.take();
}

TEST(JsonString, EscapesAndRepairsAsUnicodeRecommends) {
  struct Case {
    std::string_view in, out;
  };
  const std::string_view nul("a\0b", 3);
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {"\n\r\t\b\f\x1b\x7f", "\"\\n\\r\\t\\b\\f\\u001b\x7f\""},
      {nul, "\"a\\u0000b\""},
      {"°С Δ €", "\"°С Δ €\""},
      {"\xff", "\"\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\""},  // a cut sequence: one replacement
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate: three
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong form
      // A two-byte character cut by the end of a 16-byte block, and one just after it.
      {"123456789012345Ж\x80", "\"123456789012345Ж\xEF\xBF\xBD\""},
      {"0123456789abcdef0123456789abcdef\"", "\"0123456789abcdef0123456789abcdef\\\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Quoted(c.in), c.out) << c.in;
}

// What would steer a terminal or an editor showing the JSON: written as \uXXXX, in the fast
// 16-byte path and byte by byte alike (the padding puts the character past the first block).
TEST(JsonString, EscapesTheCharactersThatSteerWhatShowsThem) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {
      {"\u202eabc", "\\u202eabc"},                             // right-to-left override
      {"a\u2066b\u2069", "a\\u2066b\\u2069"},                  // isolates
      {"\u200e\u200f\u061c", "\\u200e\\u200f\\u061c"},         // marks, the Arabic one two bytes
      {"\u200b\ufeff\u00ad", "\\u200b\\ufeff\\u00ad"},         // other format characters
      {"\u0085\u009b", "\\u0085\\u009b"},                      // C1 controls
      {"\u2028\u2029", "\\u2028\\u2029"},                      // line and paragraph separators
      {"\U000E0001", "\\udb40\\udc01"},                        // beyond U+FFFF: a surrogate pair
      {"°С ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ ص ܐ", "°С ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ ص ܐ"},  // letters stay
  };
  const auto quote = [](std::string_view pad, std::string_view body) {
    std::string q = "\"";
    q.append(pad).append(body).push_back('"');
    return q;
  };
  const std::string pad(17, '-');
  for (const Case& c : cases) {
    EXPECT_EQ(Quoted(c.in), quote({}, c.out)) << c.in;
    EXPECT_EQ(Quoted(pad + std::string(c.in)), quote(pad, c.out)) << c.in;
  }
}

TEST(JsonWriter, PlacesCommasByNestingAndWritesExactNumbers) {
  JsonWriter w;
  w.BeginObject();
  w.Field("a", Fixed4{-12345});
  w.Key("list");
  w.BeginArray();
  w.Integer(1);
  w.BeginObject();
  w.EndObject();
  w.Null();
  w.Bool(true);
  w.EndArray();
  w.Field("s", "x");
  w.EndObject();
  EXPECT_EQ(w.text(), R"({"a":-1.2345,"list":[1,{},null,true],"s":"x"})");
}

}  // namespace
}  // namespace idcalc
