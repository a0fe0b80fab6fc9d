#pragma once

#include <string>

namespace components::atoms::inputs {

struct JsonInputMod {
  std::string Name = "";
  // The raw JSON document, written unchanged.
  std::string Value = "";
};

}  // namespace components::atoms::inputs
