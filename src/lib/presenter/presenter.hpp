#pragma once

#include <string_view>
#include <vector>

#include "src/lib/presenter/column.hpp"

namespace presenter {

// The operations every list and form presenter shares over its columns and form fields; holds
// nothing, one instance serves all.
struct Presenter {
  // "main": the columns of the entity's own list; "sub": those of its lists inside another
  // entity's page; any other filter, all of them. Order is kept.
  std::vector<Column> FilteredColumns(const std::vector<Column>& columns,
                                      std::string_view filter) const;
};

}  // namespace presenter
