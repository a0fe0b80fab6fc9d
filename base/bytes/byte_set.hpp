#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bytes {

// A class of bytes as a table, built at compile time from its rule: texts scanned on every
// request (cookies, header values, JSON strings) look each byte up instead of testing it.
using ByteSet = std::array<bool, 256>;

template <typename Rule>
constexpr ByteSet MakeByteSet(Rule inSet) {
  ByteSet set{};
  for (std::size_t c = 0; c < set.size(); ++c) set[c] = inSet(static_cast<unsigned char>(c));
  return set;
}

constexpr bool In(const ByteSet& set, char c) {
  return set[static_cast<unsigned char>(c)];
}

constexpr bool AllIn(std::string_view text, const ByteSet& set) {
  for (const char c : text) {
    if (!In(set, c)) return false;
  }
  return true;
}

constexpr bool AnyIn(std::string_view text, const ByteSet& set) {
  for (const char c : text) {
    if (In(set, c)) return true;
  }
  return false;
}

}  // namespace bytes
