/*
 * Declares the list_plants action: shared handles to its three steps, a plant fetcher and a
 * Maestro, and an Act that moves the input into the shared runner with the steps ordered
 * authorize, add plant set, set up breadcrumb.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_plants_mae_in.hpp"
#include "src/dat/maes/list_plants_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_plants/add_plant_set_to_response_step.hpp"
#include "src/mae/list_plants/authorize_step.hpp"
#include "src/mae/list_plants/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"

namespace mae {

// The list_plants action: hands its steps, in order, to the step runner.
struct ListPlantsMae {
  using In = maes::ListPlantsMaeIn;
  using Out = maes::ListPlantsMaeOut;

  // Fields are sorted by name; reordering them does not change the step order, which Act sets.
  std::shared_ptr<list_plants::AddPlantSetToResponseStep> AddPlantSetToResponseStep;
  std::shared_ptr<list_plants::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<list_plants::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::ListPlantsMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListPlantsMaeIn> in) const;

  TAVORO_FIELDS(AddPlantSetToResponseStep, AuthorizeStep, Maestro, PlantFetcher,
                SetupBreadcrumbStep)
};

}  // namespace mae

// Given after namespace mae closes, so the namespace and the type name go in as separate
// arguments.
TAVORO_SERVICE_NAME(mae, ListPlantsMae);
