#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_plant_task_api_route.hpp"
#include "src/app/routing/api_routes/list_plant_tasks_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_task_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_plant_task.cpp.
struct ApiRouteServicesPlantTask {
  std::shared_ptr<api_routes::CreatePlantTaskApiRoute> CreatePlantTaskApiRoute;
  std::shared_ptr<api_routes::ListPlantTasksApiRoute> ListPlantTasksApiRoute;
  std::shared_ptr<api_routes::UpdatePlantTaskApiRoute> UpdatePlantTaskApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantTaskApiRoute"), self.CreatePlantTaskApiRoute);
    visit(std::string_view("ListPlantTasksApiRoute"), self.ListPlantTasksApiRoute);
    visit(std::string_view("UpdatePlantTaskApiRoute"), self.UpdatePlantTaskApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesPlantTask>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreatePlantTaskApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListPlantTasksApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdatePlantTaskApiRoute>>;

}  // namespace container
