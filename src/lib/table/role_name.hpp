#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "src/lib/table/descriptor.hpp"

namespace table {

// A text literal usable as a template argument.
template <std::size_t N>
struct Literal {
  char Text[N];
  constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, Text); }
  constexpr std::string_view View() const { return {Text, N - 1}; }
};

// The name of a kind's service of one role ("GardenTable"): the field name under which the
// container hands it to the templates of other roles.
template <Descriptor E, Literal Suffix>
struct RoleName {
  static constexpr std::size_t kSize = E::kWords.Type.size() + Suffix.View().size();
  static constexpr std::array<char, kSize + 1> kText = [] {
    std::array<char, kSize + 1> out{};
    auto end = std::copy(E::kWords.Type.begin(), E::kWords.Type.end(), out.begin());
    std::copy(Suffix.View().begin(), Suffix.View().end(), end);
    return out;
  }();
  static constexpr std::string_view Value{kText.data(), kSize};
};

// Whether E has a column of that name.
template <Descriptor E>
constexpr bool HasColumn(std::string_view name) {
  bool found = false;
  ForEachColumn<E>([&](auto c) { found = found || std::string_view(c.Key) == name; });
  return found;
}

}  // namespace table
