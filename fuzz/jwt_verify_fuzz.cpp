// Feeds tokens to the verifier: half of them arbitrary, half built from fuzzed header and claims
// segments and correctly signed, so that the claim checks run and not only the signature check.
// Every input ends in a verdict, never a crash; a token that passes carries an object of claims
// and never passes under another key.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"
#include "src/lib/middlewares/jwt_codec.hpp"

namespace {

constexpr std::string_view kKey = "fuzz-key";

std::string Signed(std::string_view header, std::string_view claims) {
  const std::string input =
      signing::Base64UrlEncode(header) + "." + signing::Base64UrlEncode(claims);
  return input + "." + signing::Base64UrlEncode(signing::HmacSha256(kKey, input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int64_t kNow = 1'800'000'000;
  static const middlewares::JwtCodec codec{std::string(kKey)};
  static const middlewares::JwtCodec other("another-key");
  FuzzedDataProvider input(data, size);
  std::string token;
  switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      token = input.ConsumeRemainingBytesAsString();
      break;
    case 1:
      token = Signed(R"({"alg":"HS256","typ":"JWT"})", input.ConsumeRemainingBytesAsString());
      break;
    default: {
      const std::string header = input.ConsumeRandomLengthString(64);
      token = Signed(header, input.ConsumeRemainingBytesAsString());
    }
  }
  const auto verdict = codec.Verify(token, kNow);
  if (verdict.Ok() && other.Verify(token, kNow).Ok()) std::abort();
  if (verdict.Ok() && !verdict.Claims.is_object()) std::abort();
  return 0;
}
