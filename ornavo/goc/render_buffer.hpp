#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace goc {

// The growing byte buffer a render writes into. Writers check room once per piece (ensure)
// and then copy without further checks. By default it borrows the rendering thread's own
// buffer, which keeps its memory from one render to the next, so a page of any size costs no
// fresh pages once the thread has rendered one like it; a render nested inside another (a text
// function that renders) gets a buffer of its own.
class RenderBuffer {
 public:
  RenderBuffer();
  ~RenderBuffer();
  RenderBuffer(const RenderBuffer&) = delete;
  RenderBuffer& operator=(const RenderBuffer&) = delete;

  void ensure(std::size_t n) {
    if (static_cast<std::size_t>(end_ - cur_) < n) grow(n);
  }
  // The unchecked writers: ensure must have made room first.
  void put(char c) noexcept { *cur_++ = c; }
  void put(std::string_view s) noexcept {
    if (!s.empty()) std::memcpy(cur_, s.data(), s.size());
    cur_ += s.size();
  }
  char*& cursor() noexcept { return cur_; }

  std::string_view written() const noexcept {
    return {begin_, static_cast<std::size_t>(cur_ - begin_)};
  }

 private:
  void grow(std::size_t n);

  char* begin_ = nullptr;
  char* cur_ = nullptr;
  char* end_ = nullptr;
  bool borrowed_ = false;
  std::unique_ptr<char[]> own_;  // the memory of a buffer that does not borrow
};

}  // namespace goc
