#pragma once

#include <string>

#include "ornavo/goc/html.hpp"

namespace components::organisms::cards {

struct CardMod {
  std::string Title = "";
  bool HasHeader = false;
  bool HasButtonArea = false;
  // True: the card adds no inner spacing around the content.
  bool FullBodyControl = false;
  goc::HTML Content = {};
  // Buttons at the right end of the title bar.
  goc::HTML ButtonArea = {};
  // "error", "no_data", "success", "warning"; anything else for none.
  std::string Status = "";
};

}  // namespace components::organisms::cards
