/*
 * Declares the create-user action as a struct of shared-pointer members and one const Act. Act
 * takes the context and a shared input pointer, and returns the output pointer paired with a
 * fault::ErrorPtr. Its definition moves the input into mae_kit::Run with four steps wrapped by
 * maestro::Bind. Each step's Act takes the input and output by non-const reference.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/create_user_mae_in.hpp"
#include "src/dat/maes/create_user_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/create_user/authorize_step.hpp"
#include "src/mae/create_user/configure_form_step.hpp"
#include "src/mae/create_user/save_entity_step.hpp"
#include "src/mae/create_user/validate_form_step.hpp"
#include "src/srv/form_validators/create_user_form_validator.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/srv/molders/create_user_form_molder.hpp"

namespace mae {

// The create_user action: hands its steps, in order, to the step runner.
struct CreateUserMae {
  using In = maes::CreateUserMaeIn;
  using Out = maes::CreateUserMaeOut;

  // Act binds AuthorizeStep, ConfigureFormStep, ValidateFormStep and SaveEntityStep in that order,
  // not in this alphabetical declaration order.
  std::shared_ptr<create_user::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<create_user::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<molders::CreateUserFormMolder> CreateUserFormMolder;
  std::shared_ptr<form_validators::CreateUserFormValidator> CreateUserFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<create_user::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<handlers::UserHandler> UserHandler;
  std::shared_ptr<create_user::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::CreateUserMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::CreateUserMaeIn> in) const;

  // Names all nine members in the same alphabetical order as their declarations.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, CreateUserFormMolder, CreateUserFormValidator,
                Maestro, SaveEntityStep, SqlDb, UserHandler, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, CreateUserMae);
