/*
 * Declares the user update action, which holds its three steps (authorization, form check and
 * save) as shared pointers, next to the maestro, database, form molder, form validator and user
 * handler. Act takes the input as a shared pointer and returns the output paired with an error
 * pointer. The reflection macro names each member so it can be reached by name.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/update_user_mae_in.hpp"
#include "src/dat/maes/update_user_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/update_user/authorize_step.hpp"
#include "src/mae/update_user/save_entity_step.hpp"
#include "src/mae/update_user/validate_form_step.hpp"
#include "src/srv/form_validators/update_user_form_validator.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/srv/molders/update_user_form_molder.hpp"

namespace mae {

// The update_user action: hands its steps, in order, to the step runner.
struct UpdateUserMae {
  using In = maes::UpdateUserMaeIn;
  using Out = maes::UpdateUserMaeOut;

  std::shared_ptr<update_user::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<update_user::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<molders::UpdateUserFormMolder> UpdateUserFormMolder;
  std::shared_ptr<form_validators::UpdateUserFormValidator> UpdateUserFormValidator;
  std::shared_ptr<handlers::UserHandler> UserHandler;
  std::shared_ptr<update_user::ValidateFormStep> ValidateFormStep;

  // in is a shared pointer taken by value, so the caller keeps its own reference while Act holds
  // another.
  std::pair<std::shared_ptr<maes::UpdateUserMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::UpdateUserMaeIn> in) const;

  // Names each member above, in the same alphabetical order as declared.
  TAVORO_FIELDS(AuthorizeStep, Maestro, SaveEntityStep, SqlDb, UpdateUserFormMolder,
                UpdateUserFormValidator, UserHandler, ValidateFormStep)
};

}  // namespace mae

// Sits at global scope after the namespace closes, naming the struct by its namespace and type.
TAVORO_SERVICE_NAME(mae, UpdateUserMae);
