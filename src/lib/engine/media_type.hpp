#pragma once

#include <string>
#include <string_view>

namespace engine {

// The media type of a Content-Type value, lower-cased, without parameters and blanks.
std::string MediaType(std::string_view contentType);

}  // namespace engine
