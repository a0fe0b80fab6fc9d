/*
 * Declares the create-garden-task action as a struct of shared-pointer members and one const Act.
 * Act takes the context and a shared input pointer, and returns the output pointer paired with a
 * fault::ErrorPtr. Its definition moves the input into mae_kit::Run along with four steps, each
 * wrapped by maestro::Bind. Each step's Act receives the input and output by non-const reference.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/create_garden_task_mae_in.hpp"
#include "src/dat/maes/create_garden_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/create_garden_task/authorize_step.hpp"
#include "src/mae/create_garden_task/configure_form_step.hpp"
#include "src/mae/create_garden_task/save_entity_step.hpp"
#include "src/mae/create_garden_task/validate_form_step.hpp"
#include "src/srv/form_validators/create_garden_task_form_validator.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/molders/create_garden_task_form_molder.hpp"

namespace mae {

// The create_garden_task action: hands its steps, in order, to the step runner.
struct CreateGardenTaskMae {
  using In = maes::CreateGardenTaskMaeIn;
  using Out = maes::CreateGardenTaskMaeOut;

  // Act binds the steps as AuthorizeStep, ConfigureFormStep, ValidateFormStep, SaveEntityStep,
  // which is not the alphabetical order they are declared in here.
  std::shared_ptr<create_garden_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<create_garden_task::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<molders::CreateGardenTaskFormMolder> CreateGardenTaskFormMolder;
  std::shared_ptr<form_validators::CreateGardenTaskFormValidator> CreateGardenTaskFormValidator;
  std::shared_ptr<handlers::GardenTaskHandler> GardenTaskHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<create_garden_task::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<create_garden_task::ValidateFormStep> ValidateFormStep;

  // The input pointer is taken by value and moved on to the runner, so a caller can hand over its
  // copy.
  std::pair<std::shared_ptr<maes::CreateGardenTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::CreateGardenTaskMaeIn> in) const;

  // Names all nine members in the same alphabetical order as their declarations.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, CreateGardenTaskFormMolder,
                CreateGardenTaskFormValidator, GardenTaskHandler, Maestro, SaveEntityStep, SqlDb,
                ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, CreateGardenTaskMae);
