/*
 * Assembles the update_garden action. Act moves the input into mae_kit::Run with three bound
 * steps: authorize, validate the form, then save. Besides those steps, the struct holds a garden
 * handler, a database handle, a form molder and a form validator. The molder and validator are the
 * types ValidateFormStep holds, and the handler is the type SaveEntityStep holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/update_garden_mae_in.hpp"
#include "src/dat/maes/update_garden_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/update_garden/authorize_step.hpp"
#include "src/mae/update_garden/save_entity_step.hpp"
#include "src/mae/update_garden/validate_form_step.hpp"
#include "src/srv/form_validators/update_garden_form_validator.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"

namespace mae {

// The update_garden action: hands its steps, in order, to the step runner.
struct UpdateGardenMae {
  using In = maes::UpdateGardenMaeIn;
  using Out = maes::UpdateGardenMaeOut;

  std::shared_ptr<update_garden::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<update_garden::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<molders::UpdateGardenFormMolder> UpdateGardenFormMolder;
  std::shared_ptr<form_validators::UpdateGardenFormValidator> UpdateGardenFormValidator;
  std::shared_ptr<update_garden::ValidateFormStep> ValidateFormStep;

  // The definition binds only AuthorizeStep, ValidateFormStep and SaveEntityStep; reordering that
  // list changes which of them run before the save.
  std::pair<std::shared_ptr<maes::UpdateGardenMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::UpdateGardenMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, GardenHandler, Maestro, SaveEntityStep, SqlDb,
                UpdateGardenFormMolder, UpdateGardenFormValidator, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, UpdateGardenMae);
