// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_user/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_user {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                                        maes::CreateUserMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.User, *CreateUserFormMolder, *UserHandler,
                              *EventHandler, *Maestro);
}

}  // namespace create_user
