// Feeds arbitrary Authorization headers to the token check, half of them carrying a token whose
// claims are fuzzed and correctly signed, so the claim checks are reached: every request is
// either refused (400 for a token without "exp", 401 for a bad claim such as a non-text
// identity, 403) or passed on as the administrator.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/fault/raised.hpp"
#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"
#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/middlewares/jwt_auth.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

namespace {

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::string_view kKey = "fuzz-key";

const middlewares::JwtAuth& Auth() {
  static const middlewares::JwtAuth auth(middlewares::JwtSettings{
      .Key = std::string(kKey),
      .Clock = std::make_shared<middlewares::testing::FixedClock>(kNow),
      .Password = [](const ctx::Context&) { return std::string("s3cret"); }});
  return auth;
}

std::string SignedToken(std::string_view claims) {
  std::string token = signing::Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})") + "." +
                      signing::Base64UrlEncode(claims);
  return token + "." + signing::Base64UrlEncode(signing::HmacSha256(kKey, token));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool sign = input.ConsumeBool();
  const std::string prefix = input.ConsumeBool() ? "Bearer " : input.ConsumeRandomLengthString(16);
  const std::string rest = input.ConsumeRemainingBytesAsString();
  auto request = engine::NewRequest("GET", "/app/page");
  request.headers.Add("Authorization", prefix + (sign ? SignedToken(rest) : rest));
  request.headers.Add("Content-Type", "application/json");
  engine::Context c(std::move(request));
  bool passed = false;
  engine::HandlersChain chain{[&](engine::Context& inner) { Auth().Check(inner); },
                              [&](engine::Context&) { passed = true; }};
  try {
    c.Start(&chain, "/app/page", {}, "page");
  } catch (const fault::Raised&) {
    return 0;
  }
  const int status = c.StatusCode();
  if (passed != (status == 200)) std::abort();
  if (!passed && status != 400 && status != 401 && status != 403) std::abort();
  if (passed && *c.GetAs<std::string>(ctx::kIdentityUidKey) != "qorlu") std::abort();
  return 0;
}
