#pragma once

#include <string_view>

namespace components::atoms::icons {

// The SVG of a solid icon, or the empty text for a name that is not in the table. Matches the
// whole name exactly; allocates nothing.
std::string_view faIcon(std::string_view name) noexcept;

// The SVG of an icon built into the atom, or the empty text.
std::string_view builtinIcon(std::string_view name) noexcept;

}  // namespace components::atoms::icons
