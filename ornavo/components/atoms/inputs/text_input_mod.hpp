/*
 * The name and value a text input is drawn with; both default to empty.
 */
#pragma once

#include <string>

namespace components::atoms::inputs {

struct TextInputMod {
  std::string Name = "";
  std::string Value = "";
};

}  // namespace components::atoms::inputs
