// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_user_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::EditUserMaeOut>, fault::ErrorPtr> EditUserMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::EditUserMaeIn> in) const {
  return mae_kit::Run<maes::EditUserMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureForm),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
