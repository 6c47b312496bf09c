// JSON string escaping, the one for every JSON text of the project: quotes, backslashes and control
// characters escaped, ill-formed UTF-8 repaired to U+FFFD, fast on the texts the core writes.
#pragma once

#include <cstddef>
#include <string_view>

namespace idcalc {

// Room the escaped form of `size` bytes may need: six bytes out for one in (\u00XX; a four-byte
// character beyond U+FFFF escapes to twelve) and the slack of a 16-byte block.
constexpr std::size_t JsonStringRoom(std::size_t size) {
  return 6 * size + 16;
}

// Writes the body of a JSON string literal of `bytes` at o (JsonStringRoom of room) and returns
// the end: quotes, backslashes and control characters escaped, and as \uXXXX (a surrogate pair
// beyond U+FFFF) the C1 controls, the format characters (the bidirectional controls among them)
// and the line and paragraph separators, which would steer a terminal or an editor showing the
// text; each ill-formed UTF-8 sequence becomes U+FFFD (one per maximal subpart, as Unicode
// recommends). Pieces cut at ASCII bytes escape as their whole would.
char* WriteJsonStringBody(char* o, std::string_view bytes);

}  // namespace idcalc
