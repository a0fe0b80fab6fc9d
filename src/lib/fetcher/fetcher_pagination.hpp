#pragma once

#include <cstdint>

#include "src/lib/fetcher/fetcher_mod.hpp"
#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// The paging of a page read: the rows matching its conditions and the page it showed.
struct FetcherPagination {
  std::int64_t Total = 0;
  std::int64_t Page = 0;
  std::int64_t PerPage = 0;
  std::int64_t LastPage = 0;
  FetcherMod Modulation;

  TAVORO_FIELDS(Total, Page, PerPage, LastPage, Modulation)
};

}  // namespace fetcher
