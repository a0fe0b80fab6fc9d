/*
 * Declares the edit_plant action. Its Act moves the input into mae_kit::Run<EditPlantMaeOut> with
 * three bound steps: AuthorizeStep, ConfigureForm and SetupBreadcrumbStep. It returns Run's pair
 * of output and error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_plant_mae_in.hpp"
#include "src/dat/maes/edit_plant_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_plant/authorize_step.hpp"
#include "src/mae/edit_plant/configure_form.hpp"
#include "src/mae/edit_plant/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/molders/update_plant_form_molder.hpp"

namespace mae {

// The edit_plant action: hands its steps, in order, to the step runner.
struct EditPlantMae {
  using In = maes::EditPlantMaeIn;
  using Out = maes::EditPlantMaeOut;

  // Members and the TAVORO_FIELDS list are in alphabetical order; the order in which the steps run
  // comes only from the Bind list in Act.
  std::shared_ptr<edit_plant::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<edit_plant::ConfigureForm> ConfigureForm;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<edit_plant::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdatePlantFormMolder> UpdatePlantFormMolder;

  // Reordering the Bind list in Act changes the order the steps run in; AuthorizeStep is listed
  // ahead of ConfigureForm.
  std::pair<std::shared_ptr<maes::EditPlantMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditPlantMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, Maestro, PlantFetcher, SetupBreadcrumbStep,
                UpdatePlantFormMolder)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditPlantMae);
