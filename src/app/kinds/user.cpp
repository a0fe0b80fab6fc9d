// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_user_api_route.hpp"
#include "src/app/routing/api_routes/list_users_api_route.hpp"
#include "src/app/routing/api_routes/update_user_api_route.hpp"
#include "src/app/routing/app_routes/create_user_app_route.hpp"
#include "src/app/routing/app_routes/delete_user_app_route.hpp"
#include "src/app/routing/app_routes/edit_user_app_route.hpp"
#include "src/app/routing/app_routes/list_users_app_route.hpp"
#include "src/app/routing/app_routes/new_user_app_route.hpp"
#include "src/app/routing/app_routes/show_user_app_route.hpp"
#include "src/app/routing/app_routes/update_user_app_route.hpp"

template class api_routes::MaeApiRoute<mae::CreateUserMae, json_views::CreateUserJsonView,
                                       "CreateUser">;

template class api_routes::MaeApiRoute<mae::UpdateUserMae, json_views::UpdateUserJsonView,
                                       "UpdateUser">;

template class api_routes::MaeApiRoute<mae::ListUsersMae, json_views::ListUsersJsonView,
                                       "ListUsers">;

namespace app_routes {

template class FormRoute<"create-user", Named<binders::CreateUserAppBinder, "CreateUserAppBinder">,
                         Named<mae::CreateUserMae, "CreateUserMae">,
                         Named<html_views::NewUserView, "NewUserView">, maes::NewUserMaeOut,
                         ToSaved<&urlers::AppUrler::ShowUser, &maes::CreateUserMaeOutRes::User>>;

template class RedirectRoute<"delete-user", Named<mae::DeleteUserMae, "DeleteUserMae">,
                             ToPage<&urlers::AppUrler::ListUsers>, ReadsId>;

template class PageRoute<"edit-user", Named<mae::EditUserMae, "EditUserMae">,
                         Named<html_views::EditUserView, "EditUserView">,
                         Binds<Named<binders::EditUserAppBinder, "EditUserAppBinder">>>;

template class PageRoute<"list-users", Named<mae::ListUsersMae, "ListUsersMae">,
                         Named<html_views::ListUsersView, "ListUsersView">,
                         Binds<Named<binders::ListUsersAppBinder, "ListUsersAppBinder">>>;

template class PageRoute<"new-user", Named<mae::NewUserMae, "NewUserMae">,
                         Named<html_views::NewUserView, "NewUserView">,
                         Binds<Named<binders::NewUserAppBinder, "NewUserAppBinder">>>;

template class PageRoute<"show-user", Named<mae::ShowUserMae, "ShowUserMae">,
                         Named<html_views::ShowUserView, "ShowUserView">, ReadsId>;

template class FormRoute<"update-user", Named<binders::UpdateUserAppBinder, "UpdateUserAppBinder">,
                         Named<mae::UpdateUserMae, "UpdateUserMae">,
                         Named<html_views::EditUserView, "EditUserView">, maes::EditUserMaeOut,
                         ToSaved<&urlers::AppUrler::ShowUser, &maes::UpdateUserMaeOutRes::User>>;

}  // namespace app_routes
