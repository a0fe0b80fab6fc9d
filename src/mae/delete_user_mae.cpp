// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_user_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeleteUserMaeOut>, fault::ErrorPtr> DeleteUserMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::DeleteUserMaeIn> in) const {
  return mae_kit::Run<maes::DeleteUserMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
