#pragma once

#include <array>
#include <string>
#include <string_view>

namespace signing {

// An HMAC-SHA-256 key made ready once: the key's inner and outer pads are hashed when the key
// is made, and a signature starts from copies of those two states. A copy is a few plain
// words, so signing allocates nothing and looks nothing up. Safe to use from many threads.
class HmacSha256Key {
 public:
  explicit HmacSha256Key(std::string_view key);

  // The 32 raw bytes of HMAC-SHA-256 of data under this key.
  std::string Sign(std::string_view data) const;

  // A SHA-256 context (OpenSSL's plain structure, kept as its bytes so that this header needs
  // no OpenSSL declarations) after one padded key block.
  struct State {
    alignas(8) std::array<unsigned char, 112> bytes{};
  };

 private:
  State inner_;
  State outer_;
};

}  // namespace signing
