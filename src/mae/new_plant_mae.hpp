/*
 * Declares the new_plant action: In/Out aliases over the plant data types, one shared pointer per
 * step, the step runner and a plant fetcher, and a const Act that takes the input by shared
 * pointer and yields either an output or an error. Every pointer starts null until something fills
 * it, and the configure step's own Act dereferences its CreatePlantFormPresenter and Maestro.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_plant_mae_in.hpp"
#include "src/dat/maes/new_plant_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_plant/authorize_step.hpp"
#include "src/mae/new_plant/configure_form_step.hpp"
#include "src/mae/new_plant/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"

namespace mae {

// The new_plant action: hands its steps, in order, to the step runner.
struct NewPlantMae {
  using In = maes::NewPlantMaeIn;
  using Out = maes::NewPlantMaeOut;

  std::shared_ptr<new_plant::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<new_plant::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<new_plant::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // Success and failure both come back in this one pair, so a caller has to look at the error half
  // before using the output pointer.
  std::pair<std::shared_ptr<maes::NewPlantMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewPlantMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, Maestro, PlantFetcher, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, NewPlantMae);
