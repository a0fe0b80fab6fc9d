#pragma once

#include <string>
#include <string_view>

namespace engine {

// Header names, media types, file extensions and parameter keys compare without regard to
// ASCII case; other bytes stay as they are.
std::string AsciiLower(std::string_view text);

}  // namespace engine
