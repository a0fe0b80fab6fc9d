#pragma once

#include <ctime>
#include <string>

namespace engine {

// The HTTP date of a moment: "Mon, 02 Jan 2006 15:04:05 GMT".
std::string HttpDate(std::time_t seconds);
// Seconds of an HTTP date, or -1 when the text is not one.
std::time_t ParseHttpDate(const std::string& text);

}  // namespace engine
