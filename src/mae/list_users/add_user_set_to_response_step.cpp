// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_users/add_user_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_users {

maestro::StepAnswer AddUserSetToResponseStep::Act(const ctx::Context& c, maes::ListUsersMaeIn& in,
                                                  maes::ListUsersMaeOut& out) const {
  return mae_kit::AddSetToResponse(c, in, out, out.Response.Users, out.Response.UsersPagination,
                                   *UserFetcher, *UserHydrator, *UserPresenter, *Maestro);
}

}  // namespace list_users
