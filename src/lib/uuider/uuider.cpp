#include "src/lib/uuider/uuider.hpp"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <array>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"

namespace uuider {
namespace {

std::string randomSourceError() {
  std::array<char, 256> buf{};
  ERR_error_string_n(ERR_get_error(), buf.data(), buf.size());
  return std::string("random source failed: ") + buf.data();
}

}  // namespace

std::string Uuider::GenerateUuid() const {
  std::array<unsigned char, 16> b{};
  if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) {
    throw fault::Raised(fault::NewPlain(randomSourceError()));
  }
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[b[i] >> 4];
    out += kHex[b[i] & 0x0f];
  }
  return out;
}

}  // namespace uuider
