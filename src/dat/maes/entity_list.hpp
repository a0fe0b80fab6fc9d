#pragma once

#include <memory>
#include <vector>

#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The table part of a list answer: the list's columns; no step fills Docs.
template <class E>
struct EntityList {
  std::vector<std::shared_ptr<E>> Docs;
  std::vector<std::shared_ptr<presenter::Column>> Columns;

  TAVORO_FIELDS(Docs, Columns)
};

}  // namespace maes
