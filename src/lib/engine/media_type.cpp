/*
 * Cuts a Content-Type value at its first semicolon, trims spaces and tabs, and lower-cases the
 * rest: " Text/HTML; charset=utf-8" gives "text/html".
 */
#include "src/lib/engine/media_type.hpp"
#include "src/lib/engine/ascii_lower.hpp"

namespace engine {

std::string MediaType(std::string_view contentType) {
  std::string_view type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
  return AsciiLower(type);
}

}  // namespace engine
