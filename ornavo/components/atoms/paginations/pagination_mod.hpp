#pragma once

#include <memory>
#include <string>

#include "ornavo/dat/pagination.hpp"

namespace components::atoms::paginations {

struct PaginationMod {
  // The paging state; must be present.
  std::shared_ptr<dat::Pagination> Pagination = nullptr;
  // The URL of the page being shown, as the request gave it.
  std::string BaseUrl = "";
};

}  // namespace components::atoms::paginations
