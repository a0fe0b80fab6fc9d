/*
 * Assembles the update_plant_task action. Act moves its input into mae_kit::Run with
 * AuthorizeStep, ValidateFormStep and SaveEntityStep bound in that order, and returns Run's
 * output-and-error pair. The save step writes through out.Response.PlantTask with the plant-task
 * fetcher, molder, handler, event handler and Maestro. The struct also holds a plant-task handler,
 * a database handle, and the molder and validator types that ValidateFormStep holds, declared
 * alphabetically rather than in run order.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/update_plant_task_mae_in.hpp"
#include "src/dat/maes/update_plant_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/update_plant_task/authorize_step.hpp"
#include "src/mae/update_plant_task/save_entity_step.hpp"
#include "src/mae/update_plant_task/validate_form_step.hpp"
#include "src/srv/form_validators/update_plant_task_form_validator.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"
#include "src/srv/molders/update_plant_task_form_molder.hpp"

namespace mae {

// The update_plant_task action: hands its steps, in order, to the step runner.
struct UpdatePlantTaskMae {
  using In = maes::UpdatePlantTaskMaeIn;
  using Out = maes::UpdatePlantTaskMaeOut;

  std::shared_ptr<update_plant_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantTaskHandler> PlantTaskHandler;
  std::shared_ptr<update_plant_task::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<molders::UpdatePlantTaskFormMolder> UpdatePlantTaskFormMolder;
  std::shared_ptr<form_validators::UpdatePlantTaskFormValidator> UpdatePlantTaskFormValidator;
  // Bound second in Act; moving it later in that list would let the save step run before this
  // check.
  std::shared_ptr<update_plant_task::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::UpdatePlantTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::UpdatePlantTaskMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, Maestro, PlantTaskHandler, SaveEntityStep, SqlDb,
                UpdatePlantTaskFormMolder, UpdatePlantTaskFormValidator, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, UpdatePlantTaskMae);
