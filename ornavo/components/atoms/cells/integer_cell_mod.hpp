#pragma once

#include <cstdint>

namespace components::atoms::cells {

// The options of a integer cell.
struct IntegerCellMod {
  std::int64_t Value = 0;
};

}  // namespace components::atoms::cells
