/*
 * Declares the edit_garden_task action. It holds authorize, form configuration and breadcrumb
 * setup steps alongside the garden-task fetcher, Maestro and update-garden-task form molder. Act
 * takes the input by shared pointer and returns an output pointer with an error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_garden_task_mae_in.hpp"
#include "src/dat/maes/edit_garden_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_garden_task/authorize_step.hpp"
#include "src/mae/edit_garden_task/configure_form.hpp"
#include "src/mae/edit_garden_task/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/molders/update_garden_task_form_molder.hpp"

namespace mae {

// The edit_garden_task action: hands its steps, in order, to the step runner.
struct EditGardenTaskMae {
  using In = maes::EditGardenTaskMaeIn;
  using Out = maes::EditGardenTaskMaeOut;

  std::shared_ptr<edit_garden_task::AuthorizeStep> AuthorizeStep;
  // Shares its type's name, so the type is written with the edit_garden_task namespace.
  std::shared_ptr<edit_garden_task::ConfigureForm> ConfigureForm;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<edit_garden_task::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdateGardenTaskFormMolder> UpdateGardenTaskFormMolder;

  // Returns the output and any error together as one pair.
  std::pair<std::shared_ptr<maes::EditGardenTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditGardenTaskMaeIn> in) const;

  // Mirrors the six members in their name-sorted order.
  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, GardenTaskFetcher, Maestro, SetupBreadcrumbStep,
                UpdateGardenTaskFormMolder)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditGardenTaskMae);
