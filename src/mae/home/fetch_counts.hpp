/*
 * Declares the home page count step: its Act, defined in fetch_counts.cpp, pairs each of the seven
 * entity fetchers held here with a count field of the response and hands those pairs to
 * mae_kit::FetchCounts.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/home_mae_in.hpp"
#include "src/dat/maes/home_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"

namespace home {

struct FetchCounts {
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;

  // All seven fetcher pointers are dereferenced without a check, so each must be set; adding a
  // counted kind needs a new fetcher member here and a matching CountInto call in Act.
  maestro::StepAnswer Act(const ctx::Context& c, maes::HomeMaeIn& in, maes::HomeMaeOut& out) const;

  TAVORO_FIELDS(GardenFetcher, GardenTaskFetcher, Maestro, PlantFetcher, PlantTaskFetcher,
                PlantationFetcher, SeedProgramFetcher, UserFetcher)
};

}  // namespace home
