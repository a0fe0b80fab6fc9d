/*
 * Declares the edit_plantation action. Its Act moves the input into
 * mae_kit::Run<EditPlantationMaeOut> with three bound steps, in this order: AuthorizeStep,
 * ConfigureForm, SetupBreadcrumbStep. It returns Run's pair of output pointer and error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_plantation_mae_in.hpp"
#include "src/dat/maes/edit_plantation_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_plantation/authorize_step.hpp"
#include "src/mae/edit_plantation/configure_form.hpp"
#include "src/mae/edit_plantation/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"

namespace mae {

// The edit_plantation action: hands its steps, in order, to the step runner.
struct EditPlantationMae {
  using In = maes::EditPlantationMaeIn;
  using Out = maes::EditPlantationMaeOut;

  // Members and the TAVORO_FIELDS list are sorted alphabetically; the order the steps execute in
  // is fixed only by the Bind list in Act.
  std::shared_ptr<edit_plantation::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<edit_plantation::ConfigureForm> ConfigureForm;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<edit_plantation::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdatePlantationFormMolder> UpdatePlantationFormMolder;

  // The shared input pointer is taken by value and moved into Run; changing the order of the Bind
  // calls changes the order the steps run in.
  std::pair<std::shared_ptr<maes::EditPlantationMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditPlantationMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, Maestro, PlantationFetcher, SetupBreadcrumbStep,
                UpdatePlantationFormMolder)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditPlantationMae);
