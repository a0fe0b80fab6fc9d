#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ornavo/goc/text.hpp"

namespace goc {

// An element name. Whether the element is void (written as "<name ... />" without contents)
// is decided once, when the name is set, not on every render.
class Tag {
 public:
  Tag() = default;
  template <typename S>
    requires(!std::is_same_v<std::remove_cvref_t<S>, Tag> && std::is_constructible_v<Text, S &&>)
  Tag(S&& name) : name_(std::forward<S>(name)), void_(isVoidName(name_.view())) {}

  std::string_view view() const noexcept { return name_.view(); }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return name_.str(); }
  bool empty() const noexcept { return name_.empty(); }
  std::size_t size() const noexcept { return name_.size(); }
  const Text& text() const noexcept { return name_; }
  bool isVoid() const noexcept { return void_; }

  friend bool operator==(const Tag& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& os, const Tag& t) { return os << t.name_; }

  // The void set, compared exactly and case-sensitively: area, br, hr, image, input, img,
  // link, meta.
  static bool isVoidName(std::string_view name) noexcept;

 private:
  Text name_;
  bool void_ = false;
};

}  // namespace goc
