// Feeds arbitrary cookie values to the session decoder: it must refuse them cleanly, and a
// value that it accepts must encode back to one that decodes to the same data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/lib/flash/session_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int64_t kNow = 1'800'000'000;
  static const flash::SessionCodec codec("fuzz-key", "session");
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  const auto decoded = codec.Decode(value, kNow);
  if (decoded.Err != nullptr) return 0;
  const auto again = codec.Encode(decoded.Data, kNow);
  if (again.Err == nullptr && codec.Decode(again.Value, kNow).Data != decoded.Data) std::abort();
  return 0;
}
