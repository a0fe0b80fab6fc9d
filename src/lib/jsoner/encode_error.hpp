#pragma once

#include <stdexcept>
#include <string>

namespace jsoner {

// A value the JSON writer refuses (a number that is not finite, a time outside the years 0 to
// 9999, raw JSON that is not valid). Caught at the encoding entry points and turned into an
// error value there.
class EncodeError : public std::runtime_error {
 public:
  explicit EncodeError(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace jsoner
