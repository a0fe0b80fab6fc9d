#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace erro {

// The values that details and log pairs accept: texts unchanged, signed integers of at least
// machine-int width in decimal, booleans as "true"/"false". Anything else answers nothing and
// the caller raises its own message naming the key.
template <typename T>
std::optional<std::string> ToText(const T& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, long> ||
                       std::is_same_v<V, long long>) {
    return std::to_string(value);
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    return std::nullopt;
  }
}

}  // namespace erro
