#include "src/lib/signing/hmac_sha256.hpp"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>

#include "src/lib/signing/hmac_sha256_key.hpp"

namespace signing {

namespace {

// OpenSSL 3's one-call SHA256() looks the digest up, under a lock, on every call; the plain
// context functions (deprecated, kept) hash without either.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::array<unsigned char, SHA256_DIGEST_LENGTH> sha256(std::string_view s) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256_CTX ctx;
  SHA256_Init(&ctx);
  SHA256_Update(&ctx, s.data(), s.size());
  SHA256_Final(digest.data(), &ctx);
  return digest;
}
#pragma GCC diagnostic pop

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view data) {
  return HmacSha256Key(key).Sign(data);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  const auto da = sha256(a);
  const auto db = sha256(b);
  return CRYPTO_memcmp(da.data(), db.data(), da.size()) == 0;
}

}  // namespace signing
