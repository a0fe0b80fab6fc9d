/*
 * Declares the new_garden_task action, holding its three steps, a garden task fetcher and a
 * Maestro behind shared pointers. Act moves the input into the shared runner with the steps in the
 * order authorize, configure form, set up breadcrumb, and returns the runner's output and error
 * pair.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_garden_task_mae_in.hpp"
#include "src/dat/maes/new_garden_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_garden_task/authorize_step.hpp"
#include "src/mae/new_garden_task/configure_form_step.hpp"
#include "src/mae/new_garden_task/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"

namespace mae {

// The new_garden_task action: hands its steps, in order, to the step runner.
struct NewGardenTaskMae {
  using In = maes::NewGardenTaskMaeIn;
  using Out = maes::NewGardenTaskMaeOut;

  // Alphabetical field order; the run order is set in Act.
  std::shared_ptr<new_garden_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<new_garden_task::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<new_garden_task::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::NewGardenTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewGardenTaskMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, GardenTaskFetcher, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

// Comes after namespace mae closes, so the namespace and the type name are separate arguments.
TAVORO_SERVICE_NAME(mae, NewGardenTaskMae);
