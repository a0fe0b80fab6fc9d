/*
 * Declares the form-configuring step of the create-user action. Its Act forwards the context,
 * input and output to mae_kit::ConfigureForm with the user form presenter and Maestro it holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_user_mae_in.hpp"
#include "src/dat/maes/create_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/create_user_form_presenter.hpp"

namespace create_user {

struct ConfigureFormStep {
  std::shared_ptr<form_presenters::CreateUserFormPresenter> CreateUserFormPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Dereferences both members, so each must be set first.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                          maes::CreateUserMaeOut& out) const;

  TAVORO_FIELDS(CreateUserFormPresenter, Maestro)
};

}  // namespace create_user
