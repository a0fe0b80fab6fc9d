// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_seed_programs/add_seed_program_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_seed_programs {

// Act only forwards: the response's SeedPrograms list, its pagination slot and the four
// dereferenced handles go to the shared helper, whose answer is returned as is.
maestro::StepAnswer AddSeedProgramSetToResponseStep::Act(const ctx::Context& c,
                                                         maes::ListSeedProgramsMaeIn& in,
                                                         maes::ListSeedProgramsMaeOut& out) const {
  // Each handle is dereferenced, so all four must be set beforehand.
  return mae_kit::AddSetToResponse(c, in, out, out.Response.SeedPrograms,
                                   out.Response.SeedProgramsPagination, *SeedProgramFetcher,
                                   *SeedProgramHydrator, *SeedProgramPresenter, *Maestro);
}

}  // namespace list_seed_programs
