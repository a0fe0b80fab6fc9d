/*
 * Declares the edit_garden action. It holds three steps, for authorization, form configuration and
 * breadcrumb setup, plus the garden fetcher, Maestro and update-garden form molder. Its Act turns
 * a shared input into an output pointer paired with an error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_garden_mae_in.hpp"
#include "src/dat/maes/edit_garden_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_garden/authorize_step.hpp"
#include "src/mae/edit_garden/configure_form.hpp"
#include "src/mae/edit_garden/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"

namespace mae {

// The edit_garden action: hands its steps, in order, to the step runner.
struct EditGardenMae {
  using In = maes::EditGardenMaeIn;
  using Out = maes::EditGardenMaeOut;

  std::shared_ptr<edit_garden::AuthorizeStep> AuthorizeStep;
  // Its type comes from edit_garden; the qualification keeps the type apart from the member, which
  // shares its name.
  std::shared_ptr<edit_garden::ConfigureForm> ConfigureForm;
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<edit_garden::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdateGardenFormMolder> UpdateGardenFormMolder;

  std::pair<std::shared_ptr<maes::EditGardenMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditGardenMaeIn> in) const;

  // Names all six members in declaration order, which is sorted by name rather than step order.
  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, GardenFetcher, Maestro, SetupBreadcrumbStep,
                UpdateGardenFormMolder)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditGardenMae);
