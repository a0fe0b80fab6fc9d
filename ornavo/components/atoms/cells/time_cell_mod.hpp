#pragma once

#include <string>

#include "base/tempo/instant.hpp"

namespace components::atoms::cells {

// The options of a point-in-time cell.
struct TimeCellMod {
  tempo::Instant Value = {};
  // A layout as understood by timeText.
  std::string Format = "";
};

}  // namespace components::atoms::cells
