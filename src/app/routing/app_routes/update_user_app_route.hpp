/*
 * Declares the route of the update-user form as a FormRoute specialization over the
 * UpdateUserAppBinder, the UpdateUserMae, the EditUserView and the EditUserMaeOut record. ToSaved
 * gets ShowUser and the User member of UpdateUserMaeOutRes.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_user_mae_out.hpp"
#include "src/dat/maes/update_user_mae_out_res.hpp"
#include "src/mae/update_user_mae.hpp"
#include "src/srv/binders/update_user_app_binder.hpp"
#include "src/srv/html_views/edit_user_view.hpp"

namespace app_routes {

// Including units do not instantiate this specialization; an explicit instantiation definition
// with the same arguments must be linked.
extern template class FormRoute<
    "update-user", Named<binders::UpdateUserAppBinder>, Named<mae::UpdateUserMae>,
    Named<html_views::EditUserView>, maes::EditUserMaeOut,
    ToSaved<&urlers::AppUrler::ShowUser, &maes::UpdateUserMaeOutRes::User>>;

// The base arguments must equal the extern ones, or a separate specialization is instantiated
// here.
struct UpdateUserAppRoute final
    : FormRoute<"update-user", Named<binders::UpdateUserAppBinder>, Named<mae::UpdateUserMae>,
                Named<html_views::EditUserView>, maes::EditUserMaeOut,
                ToSaved<&urlers::AppUrler::ShowUser, &maes::UpdateUserMaeOutRes::User>> {};

}  // namespace app_routes
