/*
 * Declares the list_garden_tasks action. Its Act moves the input into
 * mae_kit::Run<ListGardenTasksMaeOut> with three bound steps, in order: AuthorizeStep,
 * AddGardenTaskSetToResponseStep, SetupBreadcrumbStep. It returns Run's pair of output pointer and
 * error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_garden_tasks_mae_in.hpp"
#include "src/dat/maes/list_garden_tasks_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_garden_tasks/add_garden_task_set_to_response_step.hpp"
#include "src/mae/list_garden_tasks/authorize_step.hpp"
#include "src/mae/list_garden_tasks/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"

namespace mae {

// The list_garden_tasks action: hands its steps, in order, to the step runner.
struct ListGardenTasksMae {
  using In = maes::ListGardenTasksMaeIn;
  using Out = maes::ListGardenTasksMaeOut;

  // Members and TAVORO_FIELDS are listed alphabetically, which is why the set-adding step comes
  // before AuthorizeStep here though it runs after it.
  std::shared_ptr<list_garden_tasks::AddGardenTaskSetToResponseStep> AddGardenTaskSetToResponseStep;
  std::shared_ptr<list_garden_tasks::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<list_garden_tasks::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // The input is taken by value as a shared pointer and moved into Run, so a caller passing its
  // own pointer keeps its reference.
  std::pair<std::shared_ptr<maes::ListGardenTasksMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListGardenTasksMaeIn> in) const;

  TAVORO_FIELDS(AddGardenTaskSetToResponseStep, AuthorizeStep, GardenTaskFetcher, Maestro,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ListGardenTasksMae);
