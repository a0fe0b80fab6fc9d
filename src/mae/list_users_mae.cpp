// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_users_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListUsersMaeOut>, fault::ErrorPtr> ListUsersMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListUsersMaeIn> in) const {
  return mae_kit::Run<maes::ListUsersMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddUserSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
