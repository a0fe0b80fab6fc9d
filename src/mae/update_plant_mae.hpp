/*
 * Assembles the update_plant action. Act moves the input into mae_kit::Run with authorize,
 * validate and save steps bound in that order, so ValidateUpdate is reached before SaveUpdated
 * writes through out.Response.Plant. The save step passes the plant fetcher, form molder, plant
 * handler, event handler and Maestro, all dereferenced. Members here follow alphabetical order,
 * not run order.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/update_plant_mae_in.hpp"
#include "src/dat/maes/update_plant_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/update_plant/authorize_step.hpp"
#include "src/mae/update_plant/save_entity_step.hpp"
#include "src/mae/update_plant/validate_form_step.hpp"
#include "src/srv/form_validators/update_plant_form_validator.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/molders/update_plant_form_molder.hpp"

namespace mae {

// The update_plant action: hands its steps, in order, to the step runner.
struct UpdatePlantMae {
  using In = maes::UpdatePlantMaeIn;
  using Out = maes::UpdatePlantMaeOut;

  std::shared_ptr<update_plant::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantHandler> PlantHandler;
  std::shared_ptr<update_plant::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<molders::UpdatePlantFormMolder> UpdatePlantFormMolder;
  std::shared_ptr<form_validators::UpdatePlantFormValidator> UpdatePlantFormValidator;
  // Runs second, after AuthorizeStep and before SaveEntityStep in the Bind list of Act.
  std::shared_ptr<update_plant::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::UpdatePlantMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::UpdatePlantMaeIn> in) const;

  // Lists each member in declaration order.
  TAVORO_FIELDS(AuthorizeStep, Maestro, PlantHandler, SaveEntityStep, SqlDb, UpdatePlantFormMolder,
                UpdatePlantFormValidator, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, UpdatePlantMae);
