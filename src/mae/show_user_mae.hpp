/*
 * Builds the user show action, which passes authorize, fetch-entity, breadcrumb and events steps
 * to mae_kit::Run in that order. The fetch step fills out.Response.User using UserFetcher and
 * UserHydrator, and the events step is instantiated for mdl::User.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_user_mae_in.hpp"
#include "src/dat/maes/show_user_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_user/authorize_step.hpp"
#include "src/mae/show_user/fetch_entity_step.hpp"
#include "src/mae/show_user/fetch_events_step.hpp"
#include "src/mae/show_user/setup_breadcrumb_step.hpp"

namespace mae {

// The show_user action: hands its steps, in order, to the step runner.
struct ShowUserMae {
  using In = maes::ShowUserMaeIn;
  using Out = maes::ShowUserMaeOut;

  std::shared_ptr<show_user::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_user::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_user::FetchEventsStep> FetchEventsStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<show_user::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // Run order comes from the Bind list in the definition, not from the alphabetical member order
  // above, so a step's position is changed there.
  std::pair<std::shared_ptr<maes::ShowUserMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowUserMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, FetchEntityStep, FetchEventsStep, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowUserMae);
