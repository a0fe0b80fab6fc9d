/*
 * The paging state a table footer draws from: item total, page size, current page and the filters
 * applied.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/dat/active_filter.hpp"

namespace dat {

struct Pagination {
  std::int64_t ItemsCount = 0;
  std::int64_t PerPage = 0;
  std::int64_t CurrentPage = 0;
  std::vector<std::shared_ptr<ActiveFilter>> ActiveFilters;
};

}  // namespace dat
