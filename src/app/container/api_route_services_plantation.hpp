#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_plantation_api_route.hpp"
#include "src/app/routing/api_routes/list_plantations_api_route.hpp"
#include "src/app/routing/api_routes/update_plantation_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_plantation.cpp.
struct ApiRouteServicesPlantation {
  std::shared_ptr<api_routes::CreatePlantationApiRoute> CreatePlantationApiRoute;
  std::shared_ptr<api_routes::ListPlantationsApiRoute> ListPlantationsApiRoute;
  std::shared_ptr<api_routes::UpdatePlantationApiRoute> UpdatePlantationApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantationApiRoute"), self.CreatePlantationApiRoute);
    visit(std::string_view("ListPlantationsApiRoute"), self.ListPlantationsApiRoute);
    visit(std::string_view("UpdatePlantationApiRoute"), self.UpdatePlantationApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesPlantation>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreatePlantationApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListPlantationsApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdatePlantationApiRoute>>;

}  // namespace container
