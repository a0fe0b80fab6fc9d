/*
 * Declares the create-plant action as a struct of shared-pointer members and one const Act. Act
 * takes the context and a shared pointer to the input, and returns the output pointer paired with
 * a fault::ErrorPtr. Besides its four step objects (authorize, configure form, validate form, save
 * entity), the struct holds shared pointers to the plant form molder, form validator, plant
 * handler, Maestro and SQL database.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/create_plant_mae_in.hpp"
#include "src/dat/maes/create_plant_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/create_plant/authorize_step.hpp"
#include "src/mae/create_plant/configure_form_step.hpp"
#include "src/mae/create_plant/save_entity_step.hpp"
#include "src/mae/create_plant/validate_form_step.hpp"
#include "src/srv/form_validators/create_plant_form_validator.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/molders/create_plant_form_molder.hpp"

namespace mae {

// The create_plant action: hands its steps, in order, to the step runner.
struct CreatePlantMae {
  using In = maes::CreatePlantMaeIn;
  using Out = maes::CreatePlantMaeOut;

  // Members are declared alphabetically by name, the same order TAVORO_FIELDS lists them in.
  std::shared_ptr<create_plant::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<create_plant::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<molders::CreatePlantFormMolder> CreatePlantFormMolder;
  std::shared_ptr<form_validators::CreatePlantFormValidator> CreatePlantFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantHandler> PlantHandler;
  std::shared_ptr<create_plant::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<create_plant::ValidateFormStep> ValidateFormStep;

  // The input shared pointer is taken by value, so a caller can move it in and give up its own
  // copy.
  std::pair<std::shared_ptr<maes::CreatePlantMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::CreatePlantMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, CreatePlantFormMolder, CreatePlantFormValidator,
                Maestro, PlantHandler, SaveEntityStep, SqlDb, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, CreatePlantMae);
