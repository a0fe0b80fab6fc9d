/*
 * Declares the new_plantation action: In/Out aliases over the plantation data types, shared
 * pointers to its three steps, the step runner and a plantation fetcher. Its const Act maps a
 * shared input to an output or an error. The authorize step declared for this action holds only a
 * Maestro pointer of its own.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_plantation_mae_in.hpp"
#include "src/dat/maes/new_plantation_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_plantation/authorize_step.hpp"
#include "src/mae/new_plantation/configure_form_step.hpp"
#include "src/mae/new_plantation/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"

namespace mae {

// The new_plantation action: hands its steps, in order, to the step runner.
struct NewPlantationMae {
  using In = maes::NewPlantationMaeIn;
  using Out = maes::NewPlantationMaeOut;

  std::shared_ptr<new_plantation::AuthorizeStep> AuthorizeStep;
  // Its Act dereferences CreatePlantationFormPresenter and its own Maestro without a null check,
  // so both need to be set before the step runs.
  std::shared_ptr<new_plantation::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<new_plantation::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::NewPlantationMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewPlantationMaeIn> in) const;

  // Lists the same five members in declaration order; keep the two in step when a member is
  // renamed or added.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, Maestro, PlantationFetcher, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, NewPlantationMae);
