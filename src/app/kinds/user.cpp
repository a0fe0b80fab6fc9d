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

// The user JSON routes are create, update and list. ApiRouter registers all three as POST and
// marks only list-users as read-only.
template class api_routes::MaeApiRoute<mae::CreateUserMae, json_views::CreateUserJsonView>;

template class api_routes::MaeApiRoute<mae::UpdateUserMae, json_views::UpdateUserJsonView>;

template class api_routes::MaeApiRoute<mae::ListUsersMae, json_views::ListUsersJsonView>;

namespace app_routes {

// The create form uses NewUserView with NewUserMaeOut, as new-user does. ToSaved goes to
// AppUrler::ShowUser with the User member of CreateUserMaeOutRes.
template class FormRoute<"create-user", Named<binders::CreateUserAppBinder>,
                         Named<mae::CreateUserMae>, Named<html_views::NewUserView>,
                         maes::NewUserMaeOut,
                         ToSaved<&urlers::AppUrler::ShowUser, &maes::CreateUserMaeOutRes::User>>;

// This is the only user route that redirects to ListUsers; it takes ReadsId, as show-user does.
template class RedirectRoute<"delete-user", Named<mae::DeleteUserMae>,
                             ToPage<&urlers::AppUrler::ListUsers>, ReadsId>;

// The edit page runs EditUserMae with EditUserView and EditUserAppBinder, and update-user renders
// the same view.
template class PageRoute<"edit-user", Named<mae::EditUserMae>, Named<html_views::EditUserView>,
                         Binds<Named<binders::EditUserAppBinder>>>;

// Unlike the JSON list, this page binds input through ListUsersAppBinder.
template class PageRoute<"list-users", Named<mae::ListUsersMae>, Named<html_views::ListUsersView>,
                         Binds<Named<binders::ListUsersAppBinder>>>;

template class PageRoute<"new-user", Named<mae::NewUserMae>, Named<html_views::NewUserView>,
                         Binds<Named<binders::NewUserAppBinder>>>;

// show-user reads the id and has no binder.
template class PageRoute<"show-user", Named<mae::ShowUserMae>, Named<html_views::ShowUserView>,
                         ReadsId>;

// ToSaved uses UpdateUserMaeOutRes::User; the member pointer must name a member of that type, or
// the file fails to compile.
template class FormRoute<"update-user", Named<binders::UpdateUserAppBinder>,
                         Named<mae::UpdateUserMae>, Named<html_views::EditUserView>,
                         maes::EditUserMaeOut,
                         ToSaved<&urlers::AppUrler::ShowUser, &maes::UpdateUserMaeOutRes::User>>;

}  // namespace app_routes
