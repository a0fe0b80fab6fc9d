/*
 * Declares the new_user action, whose Act passes the input to mae_kit::Run with three bound steps
 * in a fixed order: authorize, configure form, set up breadcrumb. The member order here is
 * alphabetical and does not set that sequence.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_user_mae_in.hpp"
#include "src/dat/maes/new_user_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_user/authorize_step.hpp"
#include "src/mae/new_user/configure_form_step.hpp"
#include "src/mae/new_user/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"

namespace mae {

// The new_user action: hands its steps, in order, to the step runner.
struct NewUserMae {
  using In = maes::NewUserMaeIn;
  using Out = maes::NewUserMaeOut;

  std::shared_ptr<new_user::AuthorizeStep> AuthorizeStep;
  // Its Act dereferences CreateUserFormPresenter and Maestro, so both must be set before the
  // action runs.
  std::shared_ptr<new_user::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<new_user::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;

  // The input is taken by value and moved into the runner, so the caller's own reference stays
  // valid.
  std::pair<std::shared_ptr<maes::NewUserMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewUserMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, Maestro, SetupBreadcrumbStep, UserFetcher)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, NewUserMae);
