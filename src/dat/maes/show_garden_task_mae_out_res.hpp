#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_show.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/garden_task.hpp"

namespace maes {

// What the steps of show_garden_task produce.
struct ShowGardenTaskMaeOutRes {
  std::shared_ptr<mdl::GardenTask> GardenTask;
  std::vector<std::shared_ptr<mdl::Event>> Events;
  maes::EntityShow<mdl::GardenTask> Show;

  TAVORO_FIELDS(GardenTask, Events, Show)
};

}  // namespace maes
