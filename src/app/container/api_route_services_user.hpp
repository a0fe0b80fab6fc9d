#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_user_api_route.hpp"
#include "src/app/routing/api_routes/list_users_api_route.hpp"
#include "src/app/routing/api_routes/update_user_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_user.cpp.
struct ApiRouteServicesUser {
  std::shared_ptr<api_routes::CreateUserApiRoute> CreateUserApiRoute;
  std::shared_ptr<api_routes::ListUsersApiRoute> ListUsersApiRoute;
  std::shared_ptr<api_routes::UpdateUserApiRoute> UpdateUserApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateUserApiRoute"), self.CreateUserApiRoute);
    visit(std::string_view("ListUsersApiRoute"), self.ListUsersApiRoute);
    visit(std::string_view("UpdateUserApiRoute"), self.UpdateUserApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesUser>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreateUserApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListUsersApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateUserApiRoute>>;

}  // namespace container
