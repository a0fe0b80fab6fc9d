// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_user/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_user {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdateUserMaeIn& in,
                                        maes::UpdateUserMaeOut& out) const {
  return mae_kit::SaveUpdated(c, in, out, out.Response.User, *UserFetcher, *UpdateUserFormMolder,
                              *UserHandler, *EventHandler, *Maestro);
}

}  // namespace update_user
