#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/lib/signing/hmac_sha256_key.hpp"
#include "src/lib/middlewares/jwt_verification.hpp"

namespace middlewares {

// Compact HS256 JSON Web Tokens. Verification runs in a fixed order and stops at the first
// failure: segments, header, algorithm, signature, payload, expiry, presence of "exp". The
// payload is parsed only once its signature has matched.
class JwtCodec {
 public:
  explicit JwtCodec(std::string key);

  // The signed token for a JSON object of claims; nullopt when the claims cannot be written
  // (not an object, or texts that are not UTF-8).
  std::optional<std::string> Sign(const nlohmann::json& claims) const;

  JwtVerification Verify(std::string_view token, std::int64_t nowUnix) const;

 private:
  std::string signature(std::string_view signingInput) const;

  signing::HmacSha256Key key_;
};

}  // namespace middlewares
