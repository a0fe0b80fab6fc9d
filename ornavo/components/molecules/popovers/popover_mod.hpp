#pragma once

#include <string>

#include "ornavo/goc/html.hpp"

namespace components::molecules::popovers {

struct PopoverMod {
  // The trigger shown in the page.
  goc::HTML Button = {};
  // What the panel shows.
  goc::HTML Content = {};
  // The panel's width in CSS pixels, written in digits; empty for the natural width.
  std::string Width = "";
};

}  // namespace components::molecules::popovers
