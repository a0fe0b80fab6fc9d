/*
 * Declares the form-check step of the user update action, a struct of shared pointers to the
 * maestro, form molder, form validator and user fetcher. The step runner calls Act with the
 * action's input and output, and the step keeps no other state.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_user_mae_in.hpp"
#include "src/dat/maes/update_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/form_validators/update_user_form_validator.hpp"
#include "src/srv/molders/update_user_form_molder.hpp"

namespace update_user {

struct ValidateFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateUserFormMolder> UpdateUserFormMolder;
  std::shared_ptr<form_validators::UpdateUserFormValidator> UpdateUserFormValidator;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;

  // Const: it never reseats the pointers, while in and out are writable references.
  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateUserMaeIn& in,
                          maes::UpdateUserMaeOut& out) const;

  // Names each member above, in the same alphabetical order as declared.
  TAVORO_FIELDS(Maestro, UpdateUserFormMolder, UpdateUserFormValidator, UserFetcher)
};

}  // namespace update_user
