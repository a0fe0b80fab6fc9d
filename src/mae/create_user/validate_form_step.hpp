/*
 * Declares the validation step of the create-user action. Its Act forwards the context, input and
 * output to mae_kit::ValidateForm with the user form validator and Maestro it holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_user_mae_in.hpp"
#include "src/dat/maes/create_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/create_user_form_validator.hpp"

namespace create_user {

struct ValidateFormStep {
  std::shared_ptr<form_validators::CreateUserFormValidator> CreateUserFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Both members are dereferenced, so both must be set.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                          maes::CreateUserMaeOut& out) const;

  TAVORO_FIELDS(CreateUserFormValidator, Maestro)
};

}  // namespace create_user
