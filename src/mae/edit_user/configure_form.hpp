/*
 * Declares the user edit form step: its Act, defined in configure_form.cpp, hands the request, the
 * response and the four shared collaborators held here to mae_kit::ConfigureEditForm and returns
 * that call's answer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/edit_user_mae_in.hpp"
#include "src/dat/maes/edit_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/form_presenters/update_user_form_presenter.hpp"
#include "src/srv/molders/update_user_form_molder.hpp"

namespace edit_user {

struct ConfigureForm {
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateUserFormMolder> UpdateUserFormMolder;
  std::shared_ptr<form_presenters::UpdateUserFormPresenter> UpdateUserFormPresenter;

  // Act dereferences every pointer without a check, so all four must be set before the step runs.
  maestro::StepAnswer Act(const ctx::Context& c, maes::EditUserMaeIn& in,
                          maes::EditUserMaeOut& out) const;

  TAVORO_FIELDS(UserFetcher, Maestro, UpdateUserFormMolder, UpdateUserFormPresenter)
};

}  // namespace edit_user
