#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace goc {

// A text held by the node tree: borrowed when it is a string literal (which lives as long as
// the program, so building a node copies nothing), owned otherwise. The size of its escaped
// form is measured once when it is made, so the renderer copies a clean text without looking
// at it again.
class Text {
 public:
  Text() = default;
  // A string literal, or another constant array of static storage, is borrowed. A constant
  // array of a function's own stack must not be handed in: it would be read after it is gone.
  template <std::size_t N>
  Text(const char (&literal)[N]) : lit_(literal), litSize_(::strnlen(literal, N)) {
    measure();
  }
  // A writable array may change after the call, so it is copied.
  template <std::size_t N>
  Text(char (&chars)[N]) : Text(std::string(chars, ::strnlen(chars, N))) {}
  // A pointer says nothing about the lifetime of what it points to: copied; null is empty.
  template <typename P>
    requires(std::same_as<P, const char*> || std::same_as<P, char*>)
  Text(P chars) : Text(chars ? std::string(chars) : std::string()) {}
  Text(std::string text) : own_(std::move(text)) { measure(); }
  Text(std::string_view text) : Text(std::string(text)) {}

  std::string_view view() const noexcept {
    return lit_ ? std::string_view(lit_, litSize_) : std::string_view(own_);
  }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
  const char* data() const noexcept { return lit_ ? lit_ : own_.data(); }
  std::size_t size() const noexcept { return lit_ ? litSize_ : own_.size(); }
  bool empty() const noexcept { return size() == 0; }
  // Whether escaping leaves the text unchanged.
  bool clean() const noexcept { return growth_ == 0; }
  std::size_t escapedSize() const noexcept { return size() + growth_; }

  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& os, const Text& t);

 private:
  void measure() noexcept;

  std::string own_;
  const char* lit_ = nullptr;
  std::size_t litSize_ = 0;
  std::size_t growth_ = 0;
};

}  // namespace goc
