#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether ch is a control byte (below 0x20, or DEL).
bool IsControlByte(char ch);

// text with every control byte, and every byte of alsoEscape, written as "\xNN": what a log line
// shows of a value that came from outside, so that no value can start a forged line.
std::string EscapedControls(std::string_view text, std::string_view alsoEscape = "");

// A header value we write: CR, LF and NUL become blanks (the value cannot be split), every other
// control byte but the tab is written as "%XX".
std::string HeaderSafe(std::string_view value);
// The same for a value handed over: one that needs no change is kept as it is.
std::string HeaderSafe(std::string&& value);

}  // namespace engine
