// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_seed_program/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_seed_program {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeleteSeedProgramMaeIn& in,
                                          maes::DeleteSeedProgramMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *SeedProgramFetcher, *SeedProgramHandler, *Maestro);
}

}  // namespace delete_seed_program
