#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace goc {

// Copies n bytes where both ends are known to be apart. Most pieces of a page (a tag name, an
// attribute, a short text) are a few dozen bytes: two overlapping fixed-size moves copy them
// without a call into the library.
inline void copyPiece(char* to, const char* from, std::size_t n) noexcept {
  if (n <= 16) {
    if (n >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n != 0) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  } else if (n <= 32) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n <= 64) {
    std::memcpy(to, from, 32);
    std::memcpy(to + n - 32, from + n - 32, 32);
  } else {
    std::memcpy(to, from, n);
  }
}

// The byte buffer a render writes into: the caller's text itself from start on, so the page is
// written where it is handed on and never copied afterwards. The text is sized from the
// tree's known size before the render starts, so a page without text functions is written
// without ever growing; writers check room once per piece (ensure) and then copy unchecked.
// Bytes the text already holds after start are written over, not cleared first (a reused
// buffer); finish cuts the text where the render ended. Until finished, the text is cut back
// to start if the render fails.
class RenderBuffer {
 public:
  RenderBuffer(std::string& out, std::size_t expected) : RenderBuffer(out, out.size(), expected) {}
  RenderBuffer(std::string& out, std::size_t start, std::size_t expected);
  ~RenderBuffer();
  RenderBuffer(const RenderBuffer&) = delete;
  RenderBuffer& operator=(const RenderBuffer&) = delete;

  void ensure(std::size_t n) {
    if (static_cast<std::size_t>(end_ - cur_) < n) grow(n);
  }
  // The unchecked writers: ensure must have made room first.
  void put(char c) noexcept { *cur_++ = c; }
  void put(std::string_view s) noexcept {
    copyPiece(cur_, s.data(), s.size());
    cur_ += s.size();
  }
  char*& cursor() noexcept { return cur_; }

  // Cuts the text to what was written and keeps it.
  void finish();

 private:
  void grow(std::size_t n);

  std::string& out_;
  std::size_t start_;
  char* begin_ = nullptr;
  char* cur_ = nullptr;
  char* end_ = nullptr;
  bool finished_ = false;
};

}  // namespace goc
