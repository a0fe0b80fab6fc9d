#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <new>
#include <string>
#include <string_view>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/node_pool.hpp"

namespace goc {

// A text held by the node tree: borrowed when it is a string literal (which lives as long as
// the program, so building a node copies nothing), owned otherwise, in a block of the node
// pool. The size of its escaped form is measured once when it is made, so the renderer copies
// a clean text without looking at it again. A pointer, a size and the measure: a tree holds
// many texts, and the fewer bytes it spans, the fewer of them a build and a render wait for.
class Text {
 public:
  Text() noexcept = default;
  // A string literal, or another constant array of static storage, is borrowed. A constant
  // array of a function's own stack must not be handed in: it would be read after it is gone.
  template <std::size_t N>
  Text(const char (&literal)[N]) noexcept
      : data_(literal),
        size_(static_cast<std::uint32_t>(
            literal[N - 1] == '\0' ? std::char_traits<char>::length(literal) : N)) {
    measure();
  }
  // A writable array may change after the call, so it is copied.
  template <std::size_t N>
  Text(char (&chars)[N]) : Text(std::string_view(chars, ::strnlen(chars, N))) {}
  // A pointer says nothing about the lifetime of what it points to: copied; null is empty.
  template <typename P>
    requires(std::same_as<P, const char*> || std::same_as<P, char*>)
  Text(P chars) : Text(chars ? std::string_view(chars) : std::string_view()) {}
  Text(std::string text) : Text(std::string_view(text)) {}
  Text(std::string_view text) {
    own(text);
    measure();
  }

  Text(const Text& o) : growth_(o.growth_) {
    if (o.owned_) {
      own(o.view());
    } else {
      data_ = o.data_;
      size_ = o.size_;
    }
  }
  Text(Text&& o) noexcept
      : data_(o.data_), growth_(o.growth_), size_(o.size_), owned_(o.owned_) {
    o.forget();
  }
  Text& operator=(const Text& o) {
    if (this != &o) *this = Text(o);
    return *this;
  }
  Text& operator=(Text&& o) noexcept {
    if (this == &o) return *this;
    release();
    data_ = o.data_;
    size_ = o.size_;
    growth_ = o.growth_;
    owned_ = o.owned_;
    o.forget();
    return *this;
  }
  // Inline, so that a text moved from (most texts of a build) costs nothing when it goes.
  ~Text() { release(); }

  std::string_view view() const noexcept { return {data_, size_}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  // Whether escaping leaves the text unchanged.
  bool clean() const noexcept { return growth_ == 0; }
  std::size_t escapedSize() const noexcept { return size_ + growth_; }

  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& os, const Text& t);

 private:
  // Copies text into a block of its own.
  void own(std::string_view text);
  void release() noexcept {
    if (owned_) poolFree(const_cast<char*>(data_), size_);
  }
  void forget() noexcept {
    data_ = "";
    size_ = 0;
    growth_ = 0;
    owned_ = false;
  }
  void measure() noexcept { growth_ = escapeGrowth(view()); }

  const char* data_ = "";
  std::size_t growth_ = 0;
  std::uint32_t size_ = 0;
  bool owned_ = false;
};

}  // namespace goc
