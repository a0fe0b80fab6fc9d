// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden_task/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden_task {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowGardenTaskMaeIn& in,
                                         maes::ShowGardenTaskMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::GardenTask>(c, in, out, *EventFetcher);
}

}  // namespace show_garden_task
