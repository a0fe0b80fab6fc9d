#pragma once

#include <string_view>

namespace reflect {

// The qualified name of a type as the compiler spells it ("config::Config").
template <typename T>
constexpr std::string_view TypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;
  std::string_view marker = "T = ";
  std::size_t begin = pretty.find(marker) + marker.size();
  std::size_t end = pretty.find_first_of(";]", begin);
  return pretty.substr(begin, end - begin);
}

// The name without its namespaces ("Config"); template arguments keep theirs.
template <typename T>
constexpr std::string_view ShortTypeName() {
  std::string_view full = TypeName<T>();
  std::string_view head = full.substr(0, full.find('<'));
  std::size_t colon = head.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace reflect
