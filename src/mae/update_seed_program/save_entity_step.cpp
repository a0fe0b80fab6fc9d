// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_seed_program/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_seed_program {

// Does all its work through mae_kit::SaveUpdated; each of the five members is dereferenced here,
// so every one must be set before Act runs, since dereferencing an empty shared pointer is
// undefined.
maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdateSeedProgramMaeIn& in,
                                        maes::UpdateSeedProgramMaeOut& out) const {
  // out.Response.SeedProgram is passed as the seed program field of the output, together with the
  // fetcher, molder and handlers for that kind.
  return mae_kit::SaveUpdated(c, in, out, out.Response.SeedProgram, *SeedProgramFetcher,
                              *UpdateSeedProgramFormMolder, *SeedProgramHandler, *EventHandler,
                              *Maestro);
}

}  // namespace update_seed_program
