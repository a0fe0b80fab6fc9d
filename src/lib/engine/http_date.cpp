/*
 * Formats and parses HTTP dates in UTC.
 */
#include "src/lib/engine/http_date.hpp"

#include <iomanip>
#include <sstream>

namespace engine {

std::string HttpDate(std::time_t seconds) {
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return std::string(buf, n);
}

std::time_t ParseHttpDate(const std::string& text) {
  std::tm utc{};
  std::istringstream in(text);
  in >> std::get_time(&utc, "%a, %d %b %Y %H:%M:%S GMT");
  // Text that does not match the format gives -1; timegm reads the parsed fields as UTC.
  return in.fail() ? -1 : timegm(&utc);
}

}  // namespace engine
