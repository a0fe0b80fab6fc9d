/*
 * Groups one shared fetcher per kind so that code reflecting over Fetchers can reach each kind's
 * fetcher by field. Events are fetched through fetcher::SetFetcher, while gardens and garden tasks
 * are fetched through fetcher::EntityFetcher.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/srv/fetchers/event_fetcher.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/lib/reflect/fields.hpp"

namespace fetchers {

// Every kind's fetcher, each under its own name.
struct Fetchers {
  std::shared_ptr<fetchers::EventFetcher> EventFetcher;
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;

  // Only the members named here are walked by reflection over Fetchers; a new fetcher must be
  // listed here as well as declared above.
  TAVORO_FIELDS(EventFetcher, GardenFetcher, GardenTaskFetcher, PlantFetcher, PlantTaskFetcher, PlantationFetcher, SeedProgramFetcher, UserFetcher)
};

}  // namespace fetchers
