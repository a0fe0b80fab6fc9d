// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                                         maes::ShowPlantMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::Plant>(c, in, out, *EventFetcher);
}

}  // namespace show_plant
