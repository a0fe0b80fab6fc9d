/*
 * Declares the create-seed-program action as a struct of shared-pointer members and one const Act.
 * Act takes the context and a shared pointer to the input, and returns the output pointer paired
 * with a fault::ErrorPtr. Besides its four step objects (authorize, configure form, validate form,
 * save entity), the struct holds shared pointers to the seed-program form molder, form validator,
 * seed-program handler, Maestro and SQL database.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/create_seed_program_mae_in.hpp"
#include "src/dat/maes/create_seed_program_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/create_seed_program/authorize_step.hpp"
#include "src/mae/create_seed_program/configure_form_step.hpp"
#include "src/mae/create_seed_program/save_entity_step.hpp"
#include "src/mae/create_seed_program/validate_form_step.hpp"
#include "src/srv/form_validators/create_seed_program_form_validator.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/molders/create_seed_program_form_molder.hpp"

namespace mae {

// The create_seed_program action: hands its steps, in order, to the step runner.
struct CreateSeedProgramMae {
  using In = maes::CreateSeedProgramMaeIn;
  using Out = maes::CreateSeedProgramMaeOut;

  // Members are declared alphabetically by name, matching the order TAVORO_FIELDS lists them in.
  std::shared_ptr<create_seed_program::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<create_seed_program::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<molders::CreateSeedProgramFormMolder> CreateSeedProgramFormMolder;
  std::shared_ptr<form_validators::CreateSeedProgramFormValidator> CreateSeedProgramFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<create_seed_program::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<handlers::SeedProgramHandler> SeedProgramHandler;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<create_seed_program::ValidateFormStep> ValidateFormStep;

  // The input shared pointer is taken by value, so a caller can move it in and give up its own
  // copy.
  std::pair<std::shared_ptr<maes::CreateSeedProgramMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::CreateSeedProgramMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, CreateSeedProgramFormMolder,
                CreateSeedProgramFormValidator, Maestro, SaveEntityStep, SeedProgramHandler, SqlDb,
                ValidateFormStep)
};

}  // namespace mae

// Sits at global scope after the namespace closes, and takes the namespace and type name as
// separate arguments.
TAVORO_SERVICE_NAME(mae, CreateSeedProgramMae);
