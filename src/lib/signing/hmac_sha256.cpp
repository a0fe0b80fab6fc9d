#include "src/lib/signing/hmac_sha256.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"

namespace signing {

namespace {

const unsigned char* bytesOf(std::string_view s) {
  // OpenSSL reads a null key pointer as "reuse the previous key"; never hand it one.
  static const unsigned char empty = 0;
  return s.empty() ? &empty : reinterpret_cast<const unsigned char*>(s.data());
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> sha256(std::string_view s) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(bytesOf(s), s.size(), digest.data());
  return digest;
}

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), bytesOf(key), static_cast<int>(key.size()), bytesOf(data), data.size(),
           mac.data(), &length) == nullptr) {
    throw fault::Raised(fault::NewPlain("HMAC-SHA-256 failed"));
  }
  return std::string(reinterpret_cast<const char*>(mac.data()), length);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  const auto da = sha256(a);
  const auto db = sha256(b);
  return CRYPTO_memcmp(da.data(), db.data(), da.size()) == 0;
}

}  // namespace signing
