/*
 * Declares the list_users action: handles to its three steps, a user fetcher and a Maestro, and an
 * Act that moves the input into the shared runner with the steps run as authorize, add user set,
 * set up breadcrumb.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_users_mae_in.hpp"
#include "src/dat/maes/list_users_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_users/add_user_set_to_response_step.hpp"
#include "src/mae/list_users/authorize_step.hpp"
#include "src/mae/list_users/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"

namespace mae {

// The list_users action: hands its steps, in order, to the step runner.
struct ListUsersMae {
  using In = maes::ListUsersMaeIn;
  using Out = maes::ListUsersMaeOut;

  // Sorted by name, so UserFetcher comes last here, though the step order is set in Act.
  std::shared_ptr<list_users::AddUserSetToResponseStep> AddUserSetToResponseStep;
  std::shared_ptr<list_users::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<list_users::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;

  std::pair<std::shared_ptr<maes::ListUsersMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListUsersMaeIn> in) const;

  // All five members, in the order declared above.
  TAVORO_FIELDS(AddUserSetToResponseStep, AuthorizeStep, Maestro, SetupBreadcrumbStep, UserFetcher)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ListUsersMae);
