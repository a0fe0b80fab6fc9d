/*
 * One row given as ready cells plus row attributes; the table replaces any class attribute.
 */
#pragma once

#include <vector>

#include "ornavo/goc/html.hpp"

namespace components::organisms::tables {

struct CellsRow {
  std::vector<goc::HTML> Cells;
  goc::Attr Attr;
};

}  // namespace components::organisms::tables
