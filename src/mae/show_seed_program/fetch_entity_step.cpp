// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_seed_program/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_seed_program {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowSeedProgramMaeIn& in,
                                         maes::ShowSeedProgramMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.SeedProgram, *SeedProgramFetcher,
                              *SeedProgramHydrator);
}

}  // namespace show_seed_program
