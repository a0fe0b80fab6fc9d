#pragma once

#include <string>
#include <vector>

namespace fetcher {

// A relation a read could join; no read uses one yet.
struct FetcherRelation {
  std::string Relation;
  std::vector<std::string> Columns;
  bool AllColumn = false;
};

}  // namespace fetcher
