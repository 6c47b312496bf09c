// The strict JSON reader: recursive descent, bounded in depth, size and count.
#include "process/json_reader.h"

#include <cstdio>
#include <unordered_set>

#include "core/language.h"
#include "core/unicode.h"
#include "process/utf8.h"

namespace idcalc::process::json {

const Value* Value::find(std::string_view key) const {
  for (const Value& member : members)
    if (member.key == key) return &member;
  return nullptr;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string Words(const Phrase& pattern, std::initializer_list<std::string_view> arguments = {}) {
  return Fill(Say(pattern), arguments);
}

// What the reader expected, in its messages.
constexpr Phrase kValue{"значение", "a value"};
constexpr Phrase kQuotedKey{"имя поля в кавычках", "a field name in quotes"};
constexpr Phrase kColon{"«:»", "“:”"};
constexpr Phrase kObjectGoesOn{"«,» или «}»", "“,” or “}”"};
constexpr Phrase kArrayGoesOn{"«,» или «]»", "“,” or “]”"};
constexpr Phrase kLoneHigh{"первая половина суррогатной пары без второй",
                           "the first half of a surrogate pair without the second"};
constexpr Phrase kStringEnd{"«\"» в конце строки", "“\"” at the string's end"};

// The character at text[pos] as a message shows it: «x», or the byte's code when it is a control
// character or does not start a well-formed UTF-8 sequence.
std::string Shown(std::string_view text, std::size_t pos) {
  const auto u = static_cast<unsigned char>(text[pos]);
  std::size_t end = pos;
  char32_t c;
  if (u < 0x20 || u == 0x7F || !NextUtf8(text, end, c)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return Words({"байт 0x%1", "byte 0x%1"}, {std::string{kHex[u >> 4], kHex[u & 15]}});
  }
  if (IsControlCharacter(c) || IsBidiControl(c)) {  // shown as a code, never to the terminal
    char code[32];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
    return Words({"символ U+%1", "character U+%1"}, {code});
  }
  return Words({"«%1»", "“%1”"}, {text.substr(pos, end - pos)});
}

class Parser {
 public:
  Parser(std::string_view text, const Limits& limits) : t_(text), limits_(limits) {}

  Value Document() {
    if (t_.size() > limits_.maxBytes)
      Fail(Words({"файл больше %1 байт", "the file is larger than %1 bytes"},
                 {std::to_string(limits_.maxBytes)}));
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
    SkipBlanks();
    if (AtEnd()) Fail(Words({"файл пуст", "the file is empty"}));
    Value v = ParseValue(0);
    SkipBlanks();
    if (!AtEnd())
      Fail(Words({"лишний текст после конца JSON: %1", "text after the end of the JSON: %1"},
                 {Unexpected()}));
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const { throw Error(line_, column_, message); }
  [[noreturn]] void FailAtEnd(const Phrase& expected) const {
    Fail(Words({"файл обрывается: ожидалось %1", "the file ends early: %1 expected"},
               {Say(expected)}));
  }

  bool AtEnd() const { return p_ >= t_.size(); }
  std::string Unexpected() const { return Shown(t_, p_); }
  char Peek() const { return t_[p_]; }
  // Consumes one byte; lines and columns count characters, not bytes. A line ends in LF, CR LF
  // or a CR alone.
  void Advance() {
    const auto c = static_cast<unsigned char>(t_[p_++]);
    if (c == '\r' || (c == '\n' && (p_ < 2 || t_[p_ - 2] != '\r'))) {
      ++line_;
      column_ = 1;
    } else if (c != '\n' && (c & 0xC0) != 0x80) {
      ++column_;
    }
  }
  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
      Advance();
  }
  void Expect(char c, const Phrase& expected) {
    if (AtEnd()) FailAtEnd(expected);
    if (Peek() != c)
      Fail(Words({"ожидалось %1, а не %2", "%1 expected, not %2"}, {Say(expected), Unexpected()}));
    Advance();
  }

  Value ParseValue(int depth) {
    if (AtEnd()) FailAtEnd(kValue);
    if (++values_ > limits_.maxValues)
      Fail(Words({"больше %1 значений", "more than %1 values"},
                 {std::to_string(limits_.maxValues)}));
    Value v;
    v.line = line_;
    v.column = column_;
    const char c = Peek();
    if (c == '{') {
      ParseObject(v, depth + 1);
    } else if (c == '[') {
      ParseArray(v, depth + 1);
    } else if (c == '"') {
      v.type = Value::Type::String;
      v.text = ParseString();
    } else if (c == '-' || IsDigit(c)) {
      v.type = Value::Type::Number;
      v.text = ParseNumber();
    } else if (Word("true")) {
      v.type = Value::Type::Bool;
      v.boolean = true;
    } else if (Word("false")) {
      v.type = Value::Type::Bool;
    } else if (Word("null")) {
      v.type = Value::Type::Null;
    } else {
      Fail(Words({"ожидалось %1, а не %2", "%1 expected, not %2"}, {Say(kValue), Unexpected()}));
    }
    return v;
  }

  bool Word(std::string_view word) {
    if (t_.substr(p_, word.size()) != word) return false;
    for (std::size_t i = 0; i < word.size(); ++i) Advance();
    return true;
  }

  void Deeper(int depth) const {
    if (depth > limits_.maxDepth)
      Fail(Words({"вложенность глубже %1 уровней", "nested deeper than %1 levels"},
                 {std::to_string(limits_.maxDepth)}));
  }

  void ParseObject(Value& v, int depth) {
    Deeper(depth);
    v.type = Value::Type::Object;
    Advance();  // {
    SkipBlanks();
    if (!AtEnd() && Peek() == '}') {
      Advance();
      return;
    }
    std::unordered_set<std::string> keys;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) FailAtEnd(kQuotedKey);
      if (Peek() != '"')
        Fail(Words({"ожидалось %1, а не %2", "%1 expected, not %2"},
                   {Say(kQuotedKey), Unexpected()}));
      const int keyLine = line_, keyColumn = column_;
      std::string key = ParseString();
      if (!keys.insert(key).second)
        throw Error(keyLine, keyColumn,
                    Words({"поле «%1» повторяется", "the field “%1” is repeated"}, {key}));
      SkipBlanks();
      Expect(':', kColon);
      SkipBlanks();
      Value member = ParseValue(depth);
      member.key = std::move(key);
      v.members.push_back(std::move(member));
      SkipBlanks();
      if (AtEnd()) FailAtEnd(kObjectGoesOn);
      if (Peek() == '}') {
        Advance();
        return;
      }
      Expect(',', kObjectGoesOn);
    }
  }

  void ParseArray(Value& v, int depth) {
    Deeper(depth);
    v.type = Value::Type::Array;
    Advance();  // [
    SkipBlanks();
    if (!AtEnd() && Peek() == ']') {
      Advance();
      return;
    }
    for (;;) {
      SkipBlanks();
      v.items.push_back(ParseValue(depth));
      SkipBlanks();
      if (AtEnd()) FailAtEnd(kArrayGoesOn);
      if (Peek() == ']') {
        Advance();
        return;
      }
      Expect(',', kArrayGoesOn);
    }
  }

  unsigned Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd())
        FailAtEnd(
            {"четыре шестнадцатеричные цифры после \\u", "four hexadecimal digits after \\u"});
      const char c = Peek();
      const int digit = IsDigit(c)             ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0)
        Fail(Words({"ожидалась шестнадцатеричная цифра после \\u, а не %1",
                    "a hexadecimal digit expected after \\u, not %1"},
                   {Unexpected()}));
      value = value << 4 | static_cast<unsigned>(digit);
      Advance();
    }
    return value;
  }

  // \uXXXX after the backslash and the u, with the low half of a surrogate pair.
  char32_t Escaped() {
    const unsigned high = Hex4();
    if (high >= 0xDC00 && high <= 0xDFFF)
      Fail(Words({"вторая половина суррогатной пары без первой",
                  "the second half of a surrogate pair without the first"}));
    if (high < 0xD800 || high > 0xDBFF) return high;
    if (t_.substr(p_, 2) != "\\u") Fail(Words(kLoneHigh));
    Advance();
    Advance();
    const unsigned low = Hex4();
    if (low < 0xDC00 || low > 0xDFFF) Fail(Words(kLoneHigh));
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
  }

  // Whether the bytes from p_ on are the start of a character that the end of the text cuts.
  bool CutByTheEnd() const {
    const auto lead = static_cast<unsigned char>(t_[p_]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || t_.size() - p_ >= length) return false;
    for (std::size_t i = p_ + 1; i < t_.size(); ++i)
      if ((static_cast<unsigned char>(t_[i]) & 0xC0) != 0x80) return false;
    return true;
  }

  std::string ParseString() {
    Advance();  // "
    std::string out;
    for (;;) {
      if (AtEnd()) FailAtEnd(kStringEnd);
      if (out.size() > limits_.maxStringBytes)
        Fail(Words({"строка длиннее %1 байт", "a string longer than %1 bytes"},
                   {std::to_string(limits_.maxStringBytes)}));
      const char c = Peek();
      const auto u = static_cast<unsigned char>(c);
      if (c == '"') {
        Advance();
        return out;
      }
      if (u < 0x20)
        Fail(Words({"управляющий символ в строке (%1)", "a control character in a string (%1)"},
                   {Unexpected()}));
      if (c == '\\') {
        Advance();
        if (AtEnd()) FailAtEnd({"знак после «\\»", "a character after “\\”"});
        const char e = Peek();
        static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
        const std::size_t at = kFrom.find(e);
        if (at != std::string_view::npos) {
          out += kTo[at];
          Advance();
        } else if (e == 'u') {
          Advance();
          AppendUtf8(out, Escaped());
        } else {
          Fail(Words({"недопустимая последовательность «\\%1»", "the invalid sequence “\\%1”"},
                     {std::string(1, e)}));
        }
        continue;
      }
      if (u < 0x80) {
        out += c;
        Advance();
        continue;
      }
      std::size_t end = p_;
      char32_t ignored;
      if (!NextUtf8(t_, end, ignored)) {
        if (CutByTheEnd()) FailAtEnd(kStringEnd);
        Fail(Words({"неверная последовательность UTF-8 в строке", "invalid UTF-8 in a string"}));
      }
      out.append(t_.substr(p_, end - p_));
      while (p_ < end) Advance();
    }
  }

  std::string ParseNumber() {
    const std::size_t start = p_;
    const int startLine = line_, startColumn = column_;
    const auto digits = [&](const Phrase& expected) {
      if (AtEnd()) FailAtEnd(expected);
      if (!IsDigit(Peek()))
        Fail(
            Words({"ожидалась %1, а не %2", "%1 expected, not %2"}, {Say(expected), Unexpected()}));
      while (!AtEnd() && IsDigit(Peek())) Advance();
    };
    if (Peek() == '-') Advance();
    if (!AtEnd() && Peek() == '0') {
      Advance();
      if (!AtEnd() && IsDigit(Peek()))
        Fail(Words({"число не может начинаться с 0", "a number cannot begin with 0"}));
    } else {
      digits({"цифра числа", "a digit of the number"});
    }
    if (!AtEnd() && Peek() == '.') {
      Advance();
      digits({"цифра после точки", "a digit after the point"});
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      Advance();
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) Advance();
      digits({"цифра показателя степени", "a digit of the exponent"});
    }
    if (p_ - start > limits_.maxNumberChars)
      throw Error(startLine, startColumn,
                  Words({"число длиннее %1 знаков", "a number longer than %1 characters"},
                        {std::to_string(limits_.maxNumberChars)}));
    return std::string(t_.substr(start, p_ - start));
  }

  std::string_view t_;
  const Limits& limits_;
  std::size_t p_ = 0;
  int line_ = 1, column_ = 1;
  std::size_t values_ = 0;
};

}  // namespace

Value Parse(std::string_view text, const Limits& limits) {
  return Parser(text, limits).Document();
}

}  // namespace idcalc::process::json
