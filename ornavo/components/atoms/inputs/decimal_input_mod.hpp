#pragma once

#include <cstdint>
#include <string>

namespace components::atoms::inputs {

struct DecimalInputMod {
  std::string Name = "";
  double Value = 0;
  // Digits written after the point.
  std::int64_t Precision = 0;
};

}  // namespace components::atoms::inputs
