#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <string_view>

namespace signing {

// An HMAC-SHA-256 key made ready once: the digest is looked up and the keyed state set up when
// the key is made, so a signature only copies that state. Safe to use from many threads.
class HmacSha256Key {
 public:
  explicit HmacSha256Key(std::string_view key);

  // The 32 raw bytes of HMAC-SHA-256 of data under this key.
  std::string Sign(std::string_view data) const;

 private:
  struct Free {
    void operator()(EVP_MAC_CTX* ctx) const;
  };
  std::unique_ptr<EVP_MAC_CTX, Free> ready_;
};

}  // namespace signing
