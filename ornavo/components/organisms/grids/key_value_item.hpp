/*
 * One grid entry: a plain text key beside a value already in HTML.
 */
#pragma once

#include <string>

#include "ornavo/goc/html.hpp"

namespace components::organisms::grids {

struct KeyValueItem {
  std::string Key;
  goc::HTML Value;
};

}  // namespace components::organisms::grids
