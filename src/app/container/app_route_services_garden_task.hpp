/*
 * Holds the seven garden task app_routes as shared_ptr fields and exposes them to generic code
 * through ForEachService. That walk passes each field by reference, in declaration order, with a
 * literal naming it exactly as the field is named. A visitor can therefore look up or assign
 * services by name without knowing this struct. AppRouteServices inherits it beside the other
 * kinds' parts. The extern template lines at the end keep PartWiring and FieldWiring for these
 * types from being instantiated anywhere but the .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/list_garden_tasks_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_task_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_garden_task.cpp.
struct AppRouteServicesGardenTask {
  // Each field starts as an empty shared_ptr and stays null until wired.
  std::shared_ptr<app_routes::CreateGardenTaskAppRoute> CreateGardenTaskAppRoute;
  std::shared_ptr<app_routes::DeleteGardenTaskAppRoute> DeleteGardenTaskAppRoute;
  std::shared_ptr<app_routes::EditGardenTaskAppRoute> EditGardenTaskAppRoute;
  std::shared_ptr<app_routes::ListGardenTasksAppRoute> ListGardenTasksAppRoute;
  std::shared_ptr<app_routes::NewGardenTaskAppRoute> NewGardenTaskAppRoute;
  std::shared_ptr<app_routes::ShowGardenTaskAppRoute> ShowGardenTaskAppRoute;
  std::shared_ptr<app_routes::UpdateGardenTaskAppRoute> UpdateGardenTaskAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The string matches the field name exactly, and the name's storage outlives the call because
    // it is a literal. Self may be const, which makes each field read-only for the visitor.
    visit(std::string_view("CreateGardenTaskAppRoute"), self.CreateGardenTaskAppRoute);
    visit(std::string_view("DeleteGardenTaskAppRoute"), self.DeleteGardenTaskAppRoute);
    visit(std::string_view("EditGardenTaskAppRoute"), self.EditGardenTaskAppRoute);
    visit(std::string_view("ListGardenTasksAppRoute"), self.ListGardenTasksAppRoute);
    visit(std::string_view("NewGardenTaskAppRoute"), self.NewGardenTaskAppRoute);
    visit(std::string_view("ShowGardenTaskAppRoute"), self.ShowGardenTaskAppRoute);
    visit(std::string_view("UpdateGardenTaskAppRoute"), self.UpdateGardenTaskAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesGardenTask>;

// Each field type needs its own extern declaration here and a matching definition in the .cpp. A
// new field also needs an include and a visit line.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListGardenTasksAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateGardenTaskAppRoute>>;

}  // namespace container
