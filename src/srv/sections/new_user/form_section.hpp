/*
 * Names the new-user form section as an EntityFormSection over NewUserMaeOut, the
 * CreateUserFormPresenter and AppUrler::CreateUser.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_user_mae_out.hpp"
#include "src/srv/form_presenters/create_user_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::new_user {

using FormSection =
    sections::EntityFormSection<maes::NewUserMaeOut, form_presenters::CreateUserFormPresenter,
                                &urlers::AppUrler::CreateUser>;

}  // namespace sections::new_user

// Declared extern, so units that include this header do not instantiate it; one unit must
// explicitly instantiate it.
extern template class sections::EntityFormSection<
    maes::NewUserMaeOut, form_presenters::CreateUserFormPresenter, &urlers::AppUrler::CreateUser>;
