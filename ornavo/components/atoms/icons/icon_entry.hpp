#pragma once

#include <string_view>

namespace components::atoms::icons {

// One icon of a constant table: its name and its complete inline SVG.
struct IconEntry {
  std::string_view Name;
  std::string_view Svg;
};

}  // namespace components::atoms::icons
