/*
 * Declares the new_plant_task action, with the same shape as the other new_* actions: In/Out
 * aliases over the plant-task data types, shared pointers to its authorize, configure and
 * breadcrumb steps, the step runner and a task fetcher. Its const Act maps a shared input to an
 * output or an error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_plant_task_mae_in.hpp"
#include "src/dat/maes/new_plant_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_plant_task/authorize_step.hpp"
#include "src/mae/new_plant_task/configure_form_step.hpp"
#include "src/mae/new_plant_task/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"

namespace mae {

// The new_plant_task action: hands its steps, in order, to the step runner.
struct NewPlantTaskMae {
  using In = maes::NewPlantTaskMaeIn;
  using Out = maes::NewPlantTaskMaeOut;

  std::shared_ptr<new_plant_task::AuthorizeStep> AuthorizeStep;
  // Null until filled in; its Act dereferences its CreatePlantTaskFormPresenter and Maestro
  // without a check, so both must be set before the action runs.
  std::shared_ptr<new_plant_task::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<new_plant_task::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::NewPlantTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewPlantTaskMaeIn> in) const;

  // Names each of the five members in declaration order; a member added above and left out of this
  // list is not seen by the macro.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, Maestro, PlantTaskFetcher, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, NewPlantTaskMae);
