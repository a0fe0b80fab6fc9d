/*
 * Declares the delete_user action. Act binds AuthorizeStep and DeleteEntityStep, in that order,
 * into mae_kit::Run with the context and the moved input. It returns the runner's pair of output
 * pointer and error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_user_mae_in.hpp"
#include "src/dat/maes/delete_user_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_user/authorize_step.hpp"
#include "src/mae/delete_user/delete_entity_step.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/handlers/user_handler.hpp"

namespace mae {

// The delete_user action: hands its steps, in order, to the step runner.
struct DeleteUserMae {
  using In = maes::DeleteUserMaeIn;
  using Out = maes::DeleteUserMaeOut;

  // Placed first in the step list, so it runs before the delete.
  std::shared_ptr<delete_user::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<delete_user::DeleteEntityStep> DeleteEntityStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;
  std::shared_ptr<handlers::UserHandler> UserHandler;

  std::pair<std::shared_ptr<maes::DeleteUserMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeleteUserMaeIn> in) const;

  // Follows the declaration order of the members, which are sorted by name.
  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, Maestro, UserFetcher, UserHandler)
};

}  // namespace mae

// Takes the namespace and the type name as separate arguments, after the namespace is closed.
TAVORO_SERVICE_NAME(mae, DeleteUserMae);
