// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_user_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::CreateUserMaeOut>, fault::ErrorPtr> CreateUserMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::CreateUserMaeIn> in) const {
  return mae_kit::Run<maes::CreateUserMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureFormStep),
       maestro::Bind(ValidateFormStep), maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
