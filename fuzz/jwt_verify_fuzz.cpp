// Feeds arbitrary tokens to the verifier: every input must end in a verdict, never a crash, and
// a token without a matching signature must never pass.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/lib/middlewares/jwt_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int64_t kNow = 1'800'000'000;
  static const middlewares::JwtCodec codec("fuzz-key");
  static const middlewares::JwtCodec other("another-key");
  const std::string_view token(reinterpret_cast<const char*>(data), size);
  const auto verdict = codec.Verify(token, kNow);
  if (verdict.Ok() && other.Verify(token, kNow).Ok()) std::abort();
  if (verdict.Ok() && !verdict.Claims.is_object()) std::abort();
  return 0;
}
