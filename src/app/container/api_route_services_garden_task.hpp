#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_garden_task_api_route.hpp"
#include "src/app/routing/api_routes/list_garden_tasks_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_task_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_garden_task.cpp.
struct ApiRouteServicesGardenTask {
  std::shared_ptr<api_routes::CreateGardenTaskApiRoute> CreateGardenTaskApiRoute;
  std::shared_ptr<api_routes::ListGardenTasksApiRoute> ListGardenTasksApiRoute;
  std::shared_ptr<api_routes::UpdateGardenTaskApiRoute> UpdateGardenTaskApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenTaskApiRoute"), self.CreateGardenTaskApiRoute);
    visit(std::string_view("ListGardenTasksApiRoute"), self.ListGardenTasksApiRoute);
    visit(std::string_view("UpdateGardenTaskApiRoute"), self.UpdateGardenTaskApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesGardenTask>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreateGardenTaskApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListGardenTasksApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateGardenTaskApiRoute>>;

}  // namespace container
