#pragma once

#include <string>

namespace components::atoms::icons {

// The options of one icon.
struct IconMod {
  std::string Name = "";
  // A step of the utility-class size scale; empty means 4.
  std::string Size = "";
};

}  // namespace components::atoms::icons
