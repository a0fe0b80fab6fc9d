#include "src/lib/signing/hmac_sha256_key.hpp"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <array>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"

namespace signing {

namespace {

[[noreturn]] void failed() { throw fault::Raised(fault::NewPlain("HMAC-SHA-256 failed")); }

// Fetched once for the process; OpenSSL would otherwise look it up by name on every use.
EVP_MAC* hmac() {
  static EVP_MAC* const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  if (mac == nullptr) failed();
  return mac;
}

const unsigned char* bytesOf(std::string_view s) {
  // OpenSSL reads a null key pointer as "reuse the previous key"; never hand it one.
  static const unsigned char empty = 0;
  return s.empty() ? &empty : reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

void HmacSha256Key::Free::operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }

HmacSha256Key::HmacSha256Key(std::string_view key) : ready_(EVP_MAC_CTX_new(hmac())) {
  if (!ready_) failed();
  char digest[] = "SHA256";
  const OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_END};
  if (EVP_MAC_init(ready_.get(), bytesOf(key), key.size(), params) != 1) failed();
}

std::string HmacSha256Key::Sign(std::string_view data) const {
  std::unique_ptr<EVP_MAC_CTX, Free> ctx(EVP_MAC_CTX_dup(ready_.get()));
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  std::size_t length = 0;
  if (!ctx || EVP_MAC_update(ctx.get(), bytesOf(data), data.size()) != 1 ||
      EVP_MAC_final(ctx.get(), mac.data(), &length, mac.size()) != 1) {
    failed();
  }
  return std::string(reinterpret_cast<const char*>(mac.data()), length);
}

}  // namespace signing
