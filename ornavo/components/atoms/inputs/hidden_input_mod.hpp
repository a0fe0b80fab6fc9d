/*
 * The name and value that a hidden input carries.
 */
#pragma once

#include <string>

namespace components::atoms::inputs {

struct HiddenInputMod {
  std::string Name = "";
  std::string Value = "";
};

}  // namespace components::atoms::inputs
