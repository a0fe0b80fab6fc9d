#include "src/lib/uuider/uuider.hpp"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"

namespace uuider {
namespace {

std::string randomSourceError() {
  std::array<char, 256> buf{};
  ERR_error_string_n(ERR_get_error(), buf.data(), buf.size());
  return std::string("random source failed: ") + buf.data();
}

// OpenSSL's generator takes a process-wide lock on every call, and every request draws an id:
// each thread draws its random bytes in blocks and hands them out 16 at a time. The bytes are
// the generator's own; a byte is never handed out twice.
class RandomBlock {
 public:
  void Fill(std::array<unsigned char, 16>& out) {
    if (used_ == block_.size()) {
      if (RAND_bytes(block_.data(), static_cast<int>(block_.size())) != 1) {
        throw fault::Raised(fault::NewPlain(randomSourceError()));
      }
      used_ = 0;
    }
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(used_), out.size(), out.begin());
    used_ += out.size();
  }

 private:
  std::array<unsigned char, 4096> block_{};
  std::size_t used_ = block_.size();
};

}  // namespace

std::string Uuider::GenerateUuid() const {
  thread_local RandomBlock random;
  std::array<unsigned char, 16> b{};
  random.Fill(b);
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
