// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_seed_program/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_seed_program {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreateSeedProgramMaeIn& in,
                                        maes::CreateSeedProgramMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.SeedProgram, *CreateSeedProgramFormMolder,
                              *SeedProgramHandler, *EventHandler, *Maestro);
}

}  // namespace create_seed_program
