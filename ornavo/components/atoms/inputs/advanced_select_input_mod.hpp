#pragma once

#include <string>
#include <vector>

#include "ornavo/components/atoms/inputs/filter.hpp"

namespace components::atoms::inputs {

struct AdvancedSelectInputMod {
  // The chosen id is posted under this name.
  std::string Name = "";
  // The id of the chosen entity; empty for none.
  std::string Value = "";
  // Which list the browser asks the autocomplete endpoint for.
  std::string AutocompleteKey = "";
  // Fixed conditions sent along with every search.
  std::vector<Filter> Filters = {};
};

}  // namespace components::atoms::inputs
