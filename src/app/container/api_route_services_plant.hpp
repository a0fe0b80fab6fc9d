#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_plant_api_route.hpp"
#include "src/app/routing/api_routes/list_plants_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_plant.cpp.
struct ApiRouteServicesPlant {
  std::shared_ptr<api_routes::CreatePlantApiRoute> CreatePlantApiRoute;
  std::shared_ptr<api_routes::ListPlantsApiRoute> ListPlantsApiRoute;
  std::shared_ptr<api_routes::UpdatePlantApiRoute> UpdatePlantApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantApiRoute"), self.CreatePlantApiRoute);
    visit(std::string_view("ListPlantsApiRoute"), self.ListPlantsApiRoute);
    visit(std::string_view("UpdatePlantApiRoute"), self.UpdatePlantApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesPlant>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreatePlantApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListPlantsApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdatePlantApiRoute>>;

}  // namespace container
