// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plantation/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plantation {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowPlantationMaeIn& in,
                                         maes::ShowPlantationMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::Plantation>(c, in, out, *EventFetcher);
}

}  // namespace show_plantation
