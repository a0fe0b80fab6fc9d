/*
 * Declares the list_gardens action: shared handles to its three steps, a garden fetcher and a
 * Maestro, and an Act that takes the input as a shared pointer and returns the output paired with
 * an error. Act moves the input into the shared runner with the steps in the order authorize, add
 * garden set, set up breadcrumb.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_gardens_mae_in.hpp"
#include "src/dat/maes/list_gardens_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_gardens/add_garden_set_to_response_step.hpp"
#include "src/mae/list_gardens/authorize_step.hpp"
#include "src/mae/list_gardens/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"

namespace mae {

// The list_gardens action: hands its steps, in order, to the step runner.
struct ListGardensMae {
  using In = maes::ListGardensMaeIn;
  using Out = maes::ListGardensMaeOut;

  // Fields are declared in alphabetical order; this is not the order in which the steps run, which
  // is the list built in Act.
  std::shared_ptr<list_gardens::AddGardenSetToResponseStep> AddGardenSetToResponseStep;
  std::shared_ptr<list_gardens::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<list_gardens::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // The input arrives as a shared pointer by value, so Act can move it on to the runner without
  // copying the request.
  std::pair<std::shared_ptr<maes::ListGardensMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListGardensMaeIn> in) const;

  TAVORO_FIELDS(AddGardenSetToResponseStep, AuthorizeStep, GardenFetcher, Maestro,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ListGardensMae);
