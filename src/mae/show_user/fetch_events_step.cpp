// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_user/fetch_events_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_user {

maestro::StepAnswer FetchEventsStep::Act(const ctx::Context& c, maes::ShowUserMaeIn& in,
                                         maes::ShowUserMaeOut& out) const {
  return mae_kit::FetchEvents<mdl::User>(c, in, out, *EventFetcher);
}

}  // namespace show_user
