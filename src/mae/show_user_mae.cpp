// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_user_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ShowUserMaeOut>, fault::ErrorPtr> ShowUserMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowUserMaeIn> in) const {
  return mae_kit::Run<maes::ShowUserMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(SetupBreadcrumbStep), maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
