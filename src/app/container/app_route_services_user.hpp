/*
 * Stores the seven user app_routes as shared_ptr fields and lets code walk them by name via
 * ForEachService. The walk follows declaration order and hands each field to the visitor by
 * reference, with a literal that equals its name. A visitor can thus fill or inspect each pointer.
 * AppRouteServices inherits this struct with the other kinds' parts. The extern template
 * declarations at the end keep PartWiring and FieldWiring for these types from being instantiated
 * outside the .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_user_app_route.hpp"
#include "src/app/routing/app_routes/delete_user_app_route.hpp"
#include "src/app/routing/app_routes/edit_user_app_route.hpp"
#include "src/app/routing/app_routes/list_users_app_route.hpp"
#include "src/app/routing/app_routes/new_user_app_route.hpp"
#include "src/app/routing/app_routes/show_user_app_route.hpp"
#include "src/app/routing/app_routes/update_user_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_user.cpp.
struct AppRouteServicesUser {
  // Each field is default-constructed, so it holds null until something assigns a route.
  std::shared_ptr<app_routes::CreateUserAppRoute> CreateUserAppRoute;
  std::shared_ptr<app_routes::DeleteUserAppRoute> DeleteUserAppRoute;
  std::shared_ptr<app_routes::EditUserAppRoute> EditUserAppRoute;
  std::shared_ptr<app_routes::ListUsersAppRoute> ListUsersAppRoute;
  std::shared_ptr<app_routes::NewUserAppRoute> NewUserAppRoute;
  std::shared_ptr<app_routes::ShowUserAppRoute> ShowUserAppRoute;
  std::shared_ptr<app_routes::UpdateUserAppRoute> UpdateUserAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The literal names never dangle. Each field reaches the visitor as a reference that is const
    // only if Self is const.
    visit(std::string_view("CreateUserAppRoute"), self.CreateUserAppRoute);
    visit(std::string_view("DeleteUserAppRoute"), self.DeleteUserAppRoute);
    visit(std::string_view("EditUserAppRoute"), self.EditUserAppRoute);
    visit(std::string_view("ListUsersAppRoute"), self.ListUsersAppRoute);
    visit(std::string_view("NewUserAppRoute"), self.NewUserAppRoute);
    visit(std::string_view("ShowUserAppRoute"), self.ShowUserAppRoute);
    visit(std::string_view("UpdateUserAppRoute"), self.UpdateUserAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesUser>;

// Each field type needs this extern declaration plus a matching definition in the .cpp. A new
// field also needs an include and a visit line.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListUsersAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateUserAppRoute>>;

}  // namespace container
