/*
 * Declares a show_plant step that holds a seed-program fetcher, a seed-program hydrator and
 * Maestro; ShowPlantMae::Act binds it after the plantation step and before the breadcrumb step.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_plant_mae_in.hpp"
#include "src/dat/maes/show_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/hydrators/seed_program_hydrator.hpp"

namespace show_plant {

struct AddSeedProgramsToResponseStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<hydrators::SeedProgramHydrator> SeedProgramHydrator;

  // Act is const and takes in and out by non-const reference, so per-call data lives in in and
  // out, not in the step's members.
  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                          maes::ShowPlantMaeOut& out) const;

  TAVORO_FIELDS(Maestro, SeedProgramFetcher, SeedProgramHydrator)
};

}  // namespace show_plant
