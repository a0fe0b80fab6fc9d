#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <new>
#include <string>
#include <string_view>

namespace goc {

// A text held by the node tree: borrowed when it is a string literal (which lives as long as
// the program, so building a node copies nothing), owned otherwise. The size of its escaped
// form is measured once when it is made, so the renderer copies a clean text without looking
// at it again.
class Text {
 public:
  Text() noexcept : lit_{"", 0} {}
  // A string literal, or another constant array of static storage, is borrowed. A constant
  // array of a function's own stack must not be handed in: it would be read after it is gone.
  template <std::size_t N>
  Text(const char (&literal)[N]) noexcept
      : lit_{literal, literal[N - 1] == '\0' ? std::char_traits<char>::length(literal) : N} {
    measure();
  }
  // A writable array may change after the call, so it is copied.
  template <std::size_t N>
  Text(char (&chars)[N]) : Text(std::string(chars, ::strnlen(chars, N))) {}
  // A pointer says nothing about the lifetime of what it points to: copied; null is empty.
  template <typename P>
    requires(std::same_as<P, const char*> || std::same_as<P, char*>)
  Text(P chars) : Text(chars ? std::string(chars) : std::string()) {}
  Text(std::string text) : own_(std::move(text)), owned_(true) { measure(); }
  Text(std::string_view text) : Text(std::string(text)) {}

  Text(const Text& o) : growth_(o.growth_), owned_(o.owned_) {
    if (owned_) {
      new (&own_) std::string(o.own_);
    } else {
      lit_ = o.lit_;
    }
  }
  Text(Text&& o) noexcept : growth_(o.growth_), owned_(o.owned_) {
    if (owned_) {
      new (&own_) std::string(std::move(o.own_));
    } else {
      lit_ = o.lit_;
    }
  }
  Text& operator=(const Text& o) {
    if (this != &o) *this = Text(o);
    return *this;
  }
  Text& operator=(Text&& o) noexcept;
  ~Text() {
    if (owned_) own_.~basic_string();
  }

  std::string_view view() const noexcept {
    return owned_ ? std::string_view(own_) : std::string_view(lit_.data, lit_.size);
  }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
  std::size_t size() const noexcept { return owned_ ? own_.size() : lit_.size; }
  bool empty() const noexcept { return size() == 0; }
  // Whether escaping leaves the text unchanged.
  bool clean() const noexcept { return growth_ == 0; }
  std::size_t escapedSize() const noexcept { return size() + growth_; }

  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& os, const Text& t);

 private:
  struct Borrowed {
    const char* data;
    std::size_t size;
  };
  void measure() noexcept;

  // A borrowed text never constructs the owned string, so making and moving one copies no
  // bytes at all.
  union {
    std::string own_;  // alive exactly when owned_
    Borrowed lit_;
  };
  std::size_t growth_ = 0;
  bool owned_ = false;
};

}  // namespace goc
