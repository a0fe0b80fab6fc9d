/*
 * Wraps the seed-program fetch for the show_seed_program action: Act hands the context, input,
 * output, the SeedProgram slot of the response, and the fetcher and hydrator to
 * mae_kit::FetchEntity, and returns its StepAnswer unchanged.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_seed_program_mae_in.hpp"
#include "src/dat/maes/show_seed_program_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/hydrators/seed_program_hydrator.hpp"

namespace show_seed_program {

struct FetchEntityStep {
  // Dereferenced in Act, so it must be non-null before the step runs.
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<hydrators::SeedProgramHydrator> SeedProgramHydrator;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowSeedProgramMaeIn& in,
                          maes::ShowSeedProgramMaeOut& out) const;

  TAVORO_FIELDS(SeedProgramFetcher, SeedProgramHydrator, Maestro)
};

}  // namespace show_seed_program
