/*
 * Decides whether a requested redirect target may be used as this server's path.
 */
#include "src/lib/route/local_path.hpp"

#include <algorithm>

namespace route {

bool IsLocalPath(std::string_view target) {
  if (target.empty() || target.front() != '/') return false;
  if (target.size() > 1 && (target[1] == '/' || target[1] == '\\')) return false;
  return std::none_of(target.begin(), target.end(), [](char ch) {
    // The cast keeps UTF-8 bytes of 0x80 and above from reading as negative, which would count
    // them as control bytes.
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace route
