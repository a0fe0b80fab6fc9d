// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowGardenMaeIn& in,
                                         maes::ShowGardenMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::Garden>(c, in, out, *EventFetcher);
}

}  // namespace show_garden
