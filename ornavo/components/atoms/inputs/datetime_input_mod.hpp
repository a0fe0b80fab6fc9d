#pragma once

#include <string>

namespace components::atoms::inputs {

struct DatetimeInputMod {
  std::string Name = "";
  // Written unchanged: year-month-day, "T", hours:minutes:seconds.
  std::string Value = "";
};

}  // namespace components::atoms::inputs
