#include "src/lib/signing/hmac_sha256_key.hpp"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"

// The EVP interface copies a keyed state only through allocations and a provider lookup on
// every signature; SHA256_CTX is a plain structure, copied for nothing. OpenSSL 3 marks the
// structure's functions deprecated but keeps them, on the same assembly as EVP.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace signing {

namespace {

constexpr std::size_t kBlock = SHA256_CBLOCK;

[[noreturn]] void failed() { throw fault::Raised(fault::NewPlain("HMAC-SHA-256 failed")); }

static_assert(sizeof(SHA256_CTX) <= sizeof(HmacSha256Key::State::bytes));

// The context after hashing one block of the key padded with pad.
HmacSha256Key::State padState(const unsigned char (&key)[kBlock], unsigned char pad) {
  unsigned char block[kBlock];
  for (std::size_t i = 0; i < kBlock; ++i) block[i] = key[i] ^ pad;
  SHA256_CTX ctx;
  if (SHA256_Init(&ctx) != 1 || SHA256_Update(&ctx, block, kBlock) != 1) failed();
  OPENSSL_cleanse(block, sizeof block);
  HmacSha256Key::State state;
  std::memcpy(state.bytes.data(), &ctx, sizeof ctx);
  OPENSSL_cleanse(&ctx, sizeof ctx);
  return state;
}

SHA256_CTX resumed(const HmacSha256Key::State& state) {
  SHA256_CTX ctx;
  std::memcpy(&ctx, state.bytes.data(), sizeof ctx);
  return ctx;
}

}  // namespace

HmacSha256Key::HmacSha256Key(std::string_view key) {
  // A key longer than a block is replaced by its hash; a shorter one is padded with zeros.
  unsigned char padded[kBlock] = {};
  if (key.size() > kBlock) {
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), padded);
  } else if (!key.empty()) {
    std::memcpy(padded, key.data(), key.size());
  }
  inner_ = padState(padded, 0x36);
  outer_ = padState(padded, 0x5c);
  OPENSSL_cleanse(padded, sizeof padded);
}

std::string HmacSha256Key::Sign(std::string_view data) const {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256_CTX ctx = resumed(inner_);
  if (SHA256_Update(&ctx, data.data(), data.size()) != 1 || SHA256_Final(digest, &ctx) != 1) {
    failed();
  }
  ctx = resumed(outer_);
  if (SHA256_Update(&ctx, digest, sizeof digest) != 1 || SHA256_Final(digest, &ctx) != 1) {
    failed();
  }
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

}  // namespace signing

#pragma GCC diagnostic pop
