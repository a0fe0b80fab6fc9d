/*
 * Declares the create-plantation action as a struct of shared-pointer members and one const Act.
 * Act takes the context and a shared input pointer, and returns the output pointer paired with a
 * fault::ErrorPtr. Its definition moves the input into mae_kit::Run with four steps wrapped by
 * maestro::Bind. Each step takes the input and output by non-const reference.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/create_plantation_mae_in.hpp"
#include "src/dat/maes/create_plantation_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/create_plantation/authorize_step.hpp"
#include "src/mae/create_plantation/configure_form_step.hpp"
#include "src/mae/create_plantation/save_entity_step.hpp"
#include "src/mae/create_plantation/validate_form_step.hpp"
#include "src/srv/form_validators/create_plantation_form_validator.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/molders/create_plantation_form_molder.hpp"

namespace mae {

// The create_plantation action: hands its steps, in order, to the step runner.
struct CreatePlantationMae {
  using In = maes::CreatePlantationMaeIn;
  using Out = maes::CreatePlantationMaeOut;

  // Act binds AuthorizeStep, ConfigureFormStep, ValidateFormStep and SaveEntityStep in that order,
  // not in this alphabetical declaration order.
  std::shared_ptr<create_plantation::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<create_plantation::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<molders::CreatePlantationFormMolder> CreatePlantationFormMolder;
  std::shared_ptr<form_validators::CreatePlantationFormValidator> CreatePlantationFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;
  std::shared_ptr<create_plantation::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<create_plantation::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::CreatePlantationMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::CreatePlantationMaeIn> in) const;

  // Names all nine members in the same alphabetical order as their declarations.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, CreatePlantationFormMolder,
                CreatePlantationFormValidator, Maestro, PlantationHandler, SaveEntityStep, SqlDb,
                ValidateFormStep)
};

}  // namespace mae

// Sits at global scope after the namespace closes, and takes the namespace and type name as
// separate arguments.
TAVORO_SERVICE_NAME(mae, CreatePlantationMae);
