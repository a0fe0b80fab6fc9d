// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant_task/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant_task {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowPlantTaskMaeIn& in,
                                         maes::ShowPlantTaskMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::PlantTask>(c, in, out, *EventFetcher);
}

}  // namespace show_plant_task
