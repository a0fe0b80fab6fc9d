#pragma once

#include <string>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// One term of an ORDER BY: a column and "ASC" or "DESC".
struct FetcherOrderBy {
  std::string Order;
  std::string Column;

  TAVORO_FIELDS(Order, Column)
};

}  // namespace fetcher
