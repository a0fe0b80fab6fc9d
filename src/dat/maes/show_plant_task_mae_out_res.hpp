#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_show.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/plant_task.hpp"

namespace maes {

// What the steps of show_plant_task produce.
struct ShowPlantTaskMaeOutRes {
  std::shared_ptr<mdl::PlantTask> PlantTask;
  std::vector<std::shared_ptr<mdl::Event>> Events;
  maes::EntityShow<mdl::PlantTask> Show;

  TAVORO_FIELDS(PlantTask, Events, Show)
};

}  // namespace maes
