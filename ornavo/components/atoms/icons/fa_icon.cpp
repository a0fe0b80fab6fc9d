/*
 * Looks icon names up in two sorted tables by binary search, returning a view of the stored SVG or
 * an empty view on a miss.
 */
#include "ornavo/components/atoms/icons/fa_icon.hpp"

#include <algorithm>
#include <span>

#include "ornavo/components/atoms/icons/fa_icon_table.hpp"

namespace components::atoms::icons {
namespace {

std::string_view find(std::span<const IconEntry> table, std::string_view name) noexcept {
  auto it = std::lower_bound(table.begin(), table.end(), name,
                             [](const IconEntry& e, std::string_view n) { return e.Name < n; });
  // Equality is checked after lower_bound, which only finds the first name not less: "circle"
  // lands on "circle-check" when present, and still misses.
  return it != table.end() && it->Name == name ? it->Svg : std::string_view{};
}

}  // namespace

std::string_view faIcon(std::string_view name) noexcept {
  return find(faIconTable(), name);
}

std::string_view builtinIcon(std::string_view name) noexcept {
  return find(builtinIconTable(), name);
}

}  // namespace components::atoms::icons
