#pragma once

#include <cstdint>

namespace components::atoms::cells {

// The options of a decimal cell.
struct DecimalCellMod {
  double Value = 0;
  // Digits after the decimal point.
  std::int64_t Precision = 0;
};

}  // namespace components::atoms::cells
