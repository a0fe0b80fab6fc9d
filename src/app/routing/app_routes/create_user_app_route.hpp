/*
 * POST create-user on FormRoute: CreateUserAppBinder reads the form, CreateUserMae runs, a
 * renderable error shows NewUserView again over a NewUserMaeOut, and a success flashes the
 * messages and redirects.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_user_mae_out_res.hpp"
#include "src/dat/maes/new_user_mae_out.hpp"
#include "src/mae/create_user_mae.hpp"
#include "src/srv/binders/create_user_app_binder.hpp"
#include "src/srv/html_views/new_user_view.hpp"

namespace app_routes {

// It has the same arguments as the base below, so this extern declaration covers it.
extern template class FormRoute<
    "create-user", Named<binders::CreateUserAppBinder>, Named<mae::CreateUserMae>,
    Named<html_views::NewUserView>, maes::NewUserMaeOut,
    ToSaved<&urlers::AppUrler::ShowUser, &maes::CreateUserMaeOutRes::User>>;

// Redirect target: ToSaved over ShowUser and the User member.
struct CreateUserAppRoute final
    : FormRoute<"create-user", Named<binders::CreateUserAppBinder>, Named<mae::CreateUserMae>,
                Named<html_views::NewUserView>, maes::NewUserMaeOut,
                ToSaved<&urlers::AppUrler::ShowUser, &maes::CreateUserMaeOutRes::User>> {};

}  // namespace app_routes
