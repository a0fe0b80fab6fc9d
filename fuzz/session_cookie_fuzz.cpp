// Feeds cookie values to the session decoder: half of them arbitrary, half built from a fuzzed
// payload and stamp and correctly signed, so that the payload reader runs and not only the
// signature check. It must refuse bad values cleanly, and a value that it accepts must encode
// back to one that decodes to the same data.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/flash/session_codec.hpp"
#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int64_t kNow = 1'800'000'000;
  static const flash::SessionCodec codec("fuzz-key", "session");
  FuzzedDataProvider input(data, size);
  std::string value;
  if (input.ConsumeBool()) {
    value = input.ConsumeRemainingBytesAsString();
  } else {
    const std::string stamp = input.ConsumeBool() ? std::to_string(kNow - input.ConsumeIntegral<std::uint16_t>())
                                                  : input.ConsumeRandomLengthString(20);
    const std::string payload = signing::Base64UrlEncode(input.ConsumeRemainingBytesAsString());
    value = payload + "." + stamp + "." +
            signing::Base64UrlEncode(
                signing::HmacSha256("fuzz-key", "session|" + payload + "." + stamp));
  }
  const auto decoded = codec.Decode(value, kNow);
  if (decoded.Err != nullptr) return 0;
  const auto again = codec.Encode(decoded.Data, kNow);
  if (again.Err == nullptr && codec.Decode(again.Value, kNow).Data != decoded.Data) std::abort();
  return 0;
}
