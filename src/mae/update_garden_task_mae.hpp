/*
 * Assembles the update_garden_task action. Act moves its input into mae_kit::Run along with
 * AuthorizeStep, ValidateFormStep and SaveEntityStep, bound in that order, and returns Run's pair
 * of output and error. The save step writes through out.Response.GardenTask and, unlike the garden
 * save, receives no uploader. Besides the steps, the struct holds a garden-task handler, a
 * database handle, and the same molder and validator types the validate step holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/update_garden_task_mae_in.hpp"
#include "src/dat/maes/update_garden_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/update_garden_task/authorize_step.hpp"
#include "src/mae/update_garden_task/save_entity_step.hpp"
#include "src/mae/update_garden_task/validate_form_step.hpp"
#include "src/srv/form_validators/update_garden_task_form_validator.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/molders/update_garden_task_form_molder.hpp"

namespace mae {

// The update_garden_task action: hands its steps, in order, to the step runner.
struct UpdateGardenTaskMae {
  using In = maes::UpdateGardenTaskMaeIn;
  using Out = maes::UpdateGardenTaskMaeOut;

  std::shared_ptr<update_garden_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<handlers::GardenTaskHandler> GardenTaskHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<update_garden_task::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<molders::UpdateGardenTaskFormMolder> UpdateGardenTaskFormMolder;
  std::shared_ptr<form_validators::UpdateGardenTaskFormValidator> UpdateGardenTaskFormValidator;
  std::shared_ptr<update_garden_task::ValidateFormStep> ValidateFormStep;

  // Const and taking the input by value, so each call hands its own reference on to Run through
  // std::move.
  std::pair<std::shared_ptr<maes::UpdateGardenTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::UpdateGardenTaskMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, GardenTaskHandler, Maestro, SaveEntityStep, SqlDb,
                UpdateGardenTaskFormMolder, UpdateGardenTaskFormValidator, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, UpdateGardenTaskMae);
