/*
 * Declares the list_plantations action with handles to its three steps, a plantation fetcher and a
 * Maestro. Act moves the input into the shared runner, which gets the steps as authorize, add the
 * plantation set, set up breadcrumb; that order comes from Act, not from the alphabetical field
 * order below.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_plantations_mae_in.hpp"
#include "src/dat/maes/list_plantations_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_plantations/add_plantation_set_to_response_step.hpp"
#include "src/mae/list_plantations/authorize_step.hpp"
#include "src/mae/list_plantations/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"

namespace mae {

// The list_plantations action: hands its steps, in order, to the step runner.
struct ListPlantationsMae {
  using In = maes::ListPlantationsMaeIn;
  using Out = maes::ListPlantationsMaeOut;

  std::shared_ptr<list_plantations::AddPlantationSetToResponseStep> AddPlantationSetToResponseStep;
  std::shared_ptr<list_plantations::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<list_plantations::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // The input is taken as a shared pointer by value and then moved on, so a caller that passed its
  // own pointer still holds the request afterwards.
  std::pair<std::shared_ptr<maes::ListPlantationsMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListPlantationsMaeIn> in) const;

  TAVORO_FIELDS(AddPlantationSetToResponseStep, AuthorizeStep, Maestro, PlantationFetcher,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ListPlantationsMae);
