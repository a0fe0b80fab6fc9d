/*
 * A plain record of three strings describing one choice of a select.
 */
#pragma once

#include <string>

namespace components::atoms::inputs {

struct SelectOption {
  std::string Value;
  std::string Text;
  std::string Data;
};

}  // namespace components::atoms::inputs
