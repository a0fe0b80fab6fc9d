/*
 * Declares the plantation update action, whose Act runs three steps (authorize, validate the form,
 * save), each held as a shared pointer and bound in that order for mae_kit::Run. The input arrives
 * as a shared pointer and is moved into the run, and the result comes back as the output paired
 * with an error pointer. Beside the steps the struct holds the maestro, plantation handler,
 * database, form molder and validator.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/update_plantation_mae_in.hpp"
#include "src/dat/maes/update_plantation_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/update_plantation/authorize_step.hpp"
#include "src/mae/update_plantation/save_entity_step.hpp"
#include "src/mae/update_plantation/validate_form_step.hpp"
#include "src/srv/form_validators/update_plantation_form_validator.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"

namespace mae {

// The update_plantation action: hands its steps, in order, to the step runner.
struct UpdatePlantationMae {
  using In = maes::UpdatePlantationMaeIn;
  using Out = maes::UpdatePlantationMaeOut;

  std::shared_ptr<update_plantation::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;
  std::shared_ptr<update_plantation::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<molders::UpdatePlantationFormMolder> UpdatePlantationFormMolder;
  std::shared_ptr<form_validators::UpdatePlantationFormValidator> UpdatePlantationFormValidator;
  std::shared_ptr<update_plantation::ValidateFormStep> ValidateFormStep;

  // in is taken by value so Act can move it into mae_kit::Run without touching the caller's count;
  // the steps see it only through the run.
  std::pair<std::shared_ptr<maes::UpdatePlantationMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::UpdatePlantationMaeIn> in) const;

  // Names each member above, in the same alphabetical order as declared.
  TAVORO_FIELDS(AuthorizeStep, Maestro, PlantationHandler, SaveEntityStep, SqlDb,
                UpdatePlantationFormMolder, UpdatePlantationFormValidator, ValidateFormStep)
};

}  // namespace mae

// Sits at global scope after the namespace closes, naming the struct by its namespace and type.
TAVORO_SERVICE_NAME(mae, UpdatePlantationMae);
