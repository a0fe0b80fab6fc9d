#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant_task.hpp"

namespace maes {

// What the steps of list_plant_tasks produce.
struct ListPlantTasksMaeOutRes {
  std::vector<std::shared_ptr<mdl::PlantTask>> PlantTasks;
  std::shared_ptr<fetcher::FetcherPagination> PlantTasksPagination;
  maes::EntityList<mdl::PlantTask> List;

  TAVORO_FIELDS(PlantTasks, PlantTasksPagination, List)
};

}  // namespace maes
