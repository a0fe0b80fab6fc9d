/*
 * Declares the new_garden action with shared handles to its authorize, configure form and
 * breadcrumb steps, plus a garden fetcher and a Maestro. Act takes the input as a shared pointer
 * and returns the output paired with a fault::ErrorPtr.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_garden_mae_in.hpp"
#include "src/dat/maes/new_garden_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_garden/authorize_step.hpp"
#include "src/mae/new_garden/configure_form_step.hpp"
#include "src/mae/new_garden/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"

namespace mae {

// The new_garden action: hands its steps, in order, to the step runner.
struct NewGardenMae {
  using In = maes::NewGardenMaeIn;
  using Out = maes::NewGardenMaeOut;

  // Fields are in alphabetical order, which says nothing about the order the steps run in.
  std::shared_ptr<new_garden::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<new_garden::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<new_garden::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::NewGardenMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewGardenMaeIn> in) const;

  // Lists all five members in declaration order.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, GardenFetcher, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, NewGardenMae);
