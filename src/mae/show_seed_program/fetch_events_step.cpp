// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_seed_program/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_seed_program {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowSeedProgramMaeIn& in,
                                         maes::ShowSeedProgramMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::SeedProgram>(c, in, out, *EventFetcher);
}

}  // namespace show_seed_program
