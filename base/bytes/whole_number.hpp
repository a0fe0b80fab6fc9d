#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace bytes {

// The number a text holds when the whole text is one decimal number that fits T (a leading
// minus only for signed T); none for an empty text, a stray byte or a number out of range.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace bytes
