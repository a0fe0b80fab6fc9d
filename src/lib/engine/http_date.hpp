#pragma once

#include <ctime>
#include <string>

namespace engine {

// The HTTP date of a second: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(std::time_t seconds);

// The second an HTTP date names, or -1 when the text is not one.
std::time_t ParseHttpDate(const std::string& text);

}  // namespace engine
