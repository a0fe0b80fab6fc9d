// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_user_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::NewUserMaeOut>, fault::ErrorPtr> NewUserMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::NewUserMaeIn> in) const {
  return mae_kit::Run<maes::NewUserMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureFormStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
