/*
 * Declares the edit_plant_task action. Its Act moves the input into
 * mae_kit::Run<EditPlantTaskMaeOut> with three bound steps: AuthorizeStep, then ConfigureForm,
 * then SetupBreadcrumbStep. It returns Run's pair of output pointer and error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_plant_task_mae_in.hpp"
#include "src/dat/maes/edit_plant_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_plant_task/authorize_step.hpp"
#include "src/mae/edit_plant_task/configure_form.hpp"
#include "src/mae/edit_plant_task/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/molders/update_plant_task_form_molder.hpp"

namespace mae {

// The edit_plant_task action: hands its steps, in order, to the step runner.
struct EditPlantTaskMae {
  using In = maes::EditPlantTaskMaeIn;
  using Out = maes::EditPlantTaskMaeOut;

  // Members and TAVORO_FIELDS follow alphabetical order; run order is set only by the sequence of
  // Bind calls in Act.
  std::shared_ptr<edit_plant_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<edit_plant_task::ConfigureForm> ConfigureForm;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<edit_plant_task::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdatePlantTaskFormMolder> UpdatePlantTaskFormMolder;

  // The input shared pointer is taken by value and moved into Run; reordering the Bind list
  // changes which step runs first.
  std::pair<std::shared_ptr<maes::EditPlantTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditPlantTaskMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, Maestro, PlantTaskFetcher, SetupBreadcrumbStep,
                UpdatePlantTaskFormMolder)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditPlantTaskMae);
