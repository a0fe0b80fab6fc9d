// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_user/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_user {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeleteUserMaeIn& in,
                                          maes::DeleteUserMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *UserFetcher, *UserHandler, *Maestro);
}

}  // namespace delete_user
