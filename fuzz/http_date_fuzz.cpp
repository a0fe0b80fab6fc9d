// Reads arbitrary If-Modified-Since values: a text read as a date writes back as a date that
// reads as the same second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/engine/http_date.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::time_t seconds = engine::ParseHttpDate(text);
  // Years past 9999 do not fit the four digits of the written form.
  if (seconds < 0 || seconds > 253402300799) return 0;
  if (engine::ParseHttpDate(engine::HttpDate(seconds)) != seconds) std::abort();
  return 0;
}
