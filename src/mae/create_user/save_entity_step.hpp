/*
 * Declares the saving step of the create-user action. Its Act passes the input, the output and
 * out.Response.User to mae_kit::SaveCreated, then the form molder, user handler, event handler and
 * Maestro.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_user_mae_in.hpp"
#include "src/dat/maes/create_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/srv/molders/create_user_form_molder.hpp"

namespace create_user {

struct SaveEntityStep {
  std::shared_ptr<molders::CreateUserFormMolder> CreateUserFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::UserHandler> UserHandler;

  // All four members are dereferenced, so none may be null. Their argument order differs from the
  // alphabetical declaration order.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                          maes::CreateUserMaeOut& out) const;

  TAVORO_FIELDS(CreateUserFormMolder, EventHandler, Maestro, UserHandler)
};

}  // namespace create_user
