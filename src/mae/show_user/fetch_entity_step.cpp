// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_user/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_user {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowUserMaeIn& in,
                                         maes::ShowUserMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.User, *UserFetcher, *UserHydrator);
}

}  // namespace show_user
