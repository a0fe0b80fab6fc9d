/*
 * Escapes control bytes two ways: for log lines as "\xNN", and for response header values, where
 * CR, LF and NUL become blanks and the other controls except the tab become "%XX". HeaderSafe
 * first checks the value against a precomputed byte set and returns it unchanged when nothing
 * needs escaping.
 */
#include "src/lib/engine/control_bytes.hpp"

#include <cstdio>

#include "base/bytes/byte_set.hpp"

namespace engine {

namespace {

std::string Escape(const char* format, char ch) {
  // Eight bytes hold "\x" or "%" with two hex digits and the terminating NUL.
  char out[8];
  std::snprintf(out, sizeof out, format, static_cast<unsigned char>(ch));
  return out;
}

// What HeaderSafe changes: control bytes other than the tab. Looked up, as every header value
// written passes here.
constexpr bytes::ByteSet kUnsafeInHeader =
    bytes::MakeByteSet([](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });

}  // namespace

bool IsControlByte(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x20 || byte == 0x7f;
}

std::string EscapedControls(std::string_view text, std::string_view alsoEscape) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    if (IsControlByte(ch) || alsoEscape.find(ch) != std::string_view::npos) {
      // A newline, 0x0a, is written as "\x0a".
      out += Escape("\\x%02x", ch);
    } else {
      out += ch;
    }
  }
  return out;
}

std::string HeaderSafe(std::string_view value) {
  if (!bytes::AnyIn(value, kUnsafeInHeader)) return std::string(value);
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    if (ch == '\r' || ch == '\n' || ch == '\0') {
      out += ' ';
    } else if (IsControlByte(ch) && ch != '\t') {
      // "%%" prints a literal percent sign, so ESC (0x1b) becomes "%1B".
      out += Escape("%%%02X", ch);
    } else {
      out += ch;
    }
  }
  return out;
}

std::string HeaderSafe(std::string&& value) {
  // A value that needs no change is moved out without a copy.
  if (!bytes::AnyIn(value, kUnsafeInHeader)) return std::move(value);
  return HeaderSafe(std::string_view(value));
}

}  // namespace engine
