/*
 * Holds what the show_plant steps fill in: the plant, its events, the show data, and three related
 * lists. Each of those lists has its own pagination pointer beside it, while Events has none.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_show.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/plant.hpp"
#include "src/mdl/plant_task.hpp"
#include "src/mdl/plantation.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of show_plant produce.
struct ShowPlantMaeOutRes {
  std::shared_ptr<mdl::Plant> Plant;
  std::vector<std::shared_ptr<mdl::Event>> Events;
  maes::EntityShow<mdl::Plant> Show;
  std::vector<std::shared_ptr<mdl::PlantTask>> PlantTasks;
  // Each pagination pointer belongs to the list just above it. A new paired list would also need
  // both names added to TAVORO_FIELDS.
  std::shared_ptr<fetcher::FetcherPagination> PlantTasksPagination;
  std::vector<std::shared_ptr<mdl::Plantation>> Plantations;
  std::shared_ptr<fetcher::FetcherPagination> PlantationsPagination;
  std::vector<std::shared_ptr<mdl::SeedProgram>> SeedPrograms;
  std::shared_ptr<fetcher::FetcherPagination> SeedProgramsPagination;

  TAVORO_FIELDS(Plant, Events, Show, PlantTasks, PlantTasksPagination, Plantations,
                PlantationsPagination, SeedPrograms, SeedProgramsPagination)
};

}  // namespace maes
