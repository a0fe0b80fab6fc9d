/*
 * Binds the edit-user page's form section to its action output, the update-user form presenter and
 * AppUrler::UpdateUser as the post target.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_user_mae_out.hpp"
#include "src/srv/form_presenters/update_user_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::edit_user {

using FormSection =
    sections::EntityFormSection<maes::EditUserMaeOut, form_presenters::UpdateUserFormPresenter,
                                &urlers::AppUrler::UpdateUser>;

}  // namespace sections::edit_user

// Including units do not instantiate this section; one unit must hold its explicit instantiation.
extern template class sections::EntityFormSection<
    maes::EditUserMaeOut, form_presenters::UpdateUserFormPresenter, &urlers::AppUrler::UpdateUser>;
