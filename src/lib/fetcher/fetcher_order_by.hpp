#pragma once

#include <string>
#include <tuple>

#include "src/lib/jsoner/fields.hpp"

namespace fetcher {

// One term of an ORDER BY: a column and "ASC" or "DESC".
struct FetcherOrderBy {
  std::string Order;
  std::string Column;

  JSONER_FIELDS(FetcherOrderBy, Order, Column)
};

}  // namespace fetcher
