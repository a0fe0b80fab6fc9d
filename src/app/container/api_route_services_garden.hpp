#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_garden_api_route.hpp"
#include "src/app/routing/api_routes/list_gardens_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_garden.cpp.
struct ApiRouteServicesGarden {
  std::shared_ptr<api_routes::CreateGardenApiRoute> CreateGardenApiRoute;
  std::shared_ptr<api_routes::ListGardensApiRoute> ListGardensApiRoute;
  std::shared_ptr<api_routes::UpdateGardenApiRoute> UpdateGardenApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenApiRoute"), self.CreateGardenApiRoute);
    visit(std::string_view("ListGardensApiRoute"), self.ListGardensApiRoute);
    visit(std::string_view("UpdateGardenApiRoute"), self.UpdateGardenApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesGarden>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreateGardenApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListGardensApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateGardenApiRoute>>;

}  // namespace container
