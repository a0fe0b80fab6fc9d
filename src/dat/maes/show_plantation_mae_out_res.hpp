#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_show.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/mdl/plantation.hpp"

namespace maes {

// What the steps of show_plantation produce.
struct ShowPlantationMaeOutRes {
  std::shared_ptr<mdl::Plantation> Plantation;
  std::vector<std::shared_ptr<mdl::Event>> Events;
  maes::EntityShow<mdl::Plantation> Show;
  std::vector<std::shared_ptr<mdl::GardenTask>> GardenTasks;
  std::shared_ptr<fetcher::FetcherPagination> GardenTasksPagination;

  TAVORO_FIELDS(Plantation, Events, Show, GardenTasks, GardenTasksPagination)
};

}  // namespace maes
