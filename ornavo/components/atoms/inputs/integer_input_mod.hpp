/*
 * The name and whole-number value of one integer box.
 */
#pragma once

#include <cstdint>
#include <string>

namespace components::atoms::inputs {

struct IntegerInputMod {
  std::string Name = "";
  std::int64_t Value = 0;
};

}  // namespace components::atoms::inputs
