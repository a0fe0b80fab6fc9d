#pragma once

#include <functional>

#include "ornavo/components/organisms/tables/column.hpp"
#include "ornavo/dat/entity.hpp"
#include "ornavo/goc/html.hpp"

namespace components::organisms::tables {

// Makes the cell of one item in one column. It must return the cell element itself (a "td"):
// the table places the result straight into the row.
using RowCellFunc = std::function<goc::HTML(const dat::Entity& item, const Column& column)>;

}  // namespace components::organisms::tables
