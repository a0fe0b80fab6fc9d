#pragma once

#include <string>
#include <vector>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// A relation a read could join; no read uses one yet.
struct FetcherRelation {
  std::string Relation;
  std::vector<std::string> Columns;
  bool AllColumn = false;

  TAVORO_FIELDS(Relation, Columns, AllColumn)
};

}  // namespace fetcher
