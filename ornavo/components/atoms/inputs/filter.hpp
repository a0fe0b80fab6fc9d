#pragma once

#include <string>

namespace components::atoms::inputs {

// A fixed filter that an autocomplete sends along with its search.
struct Filter {
  std::string Key;
  std::string Value;
};

}  // namespace components::atoms::inputs
