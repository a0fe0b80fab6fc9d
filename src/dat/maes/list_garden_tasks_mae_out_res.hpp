#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden_task.hpp"

namespace maes {

// What the steps of list_garden_tasks produce.
struct ListGardenTasksMaeOutRes {
  std::vector<std::shared_ptr<mdl::GardenTask>> GardenTasks;
  std::shared_ptr<fetcher::FetcherPagination> GardenTasksPagination;
  maes::EntityList<mdl::GardenTask> List;

  TAVORO_FIELDS(GardenTasks, GardenTasksPagination, List)
};

}  // namespace maes
