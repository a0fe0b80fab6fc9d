#pragma once

#include <string>
#include <string_view>

namespace goc {

// A text made safe to stand between quotes inside a client-side script expression: backslash,
// both quotes, carriage return and line feed get their backslash escapes. The renderer's
// attribute escaping still applies on top.
std::string ScriptString(std::string_view text);

}  // namespace goc
