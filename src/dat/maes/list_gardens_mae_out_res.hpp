#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden.hpp"

namespace maes {

// What the steps of list_gardens produce.
struct ListGardensMaeOutRes {
  std::vector<std::shared_ptr<mdl::Garden>> Gardens;
  std::shared_ptr<fetcher::FetcherPagination> GardensPagination;
  maes::EntityList<mdl::Garden> List;

  TAVORO_FIELDS(Gardens, GardensPagination, List)
};

}  // namespace maes
