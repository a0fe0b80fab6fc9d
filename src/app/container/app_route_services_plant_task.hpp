/*
 * Keeps the seven plant task app_routes as shared_ptr fields and lets code reach them generically
 * via ForEachService. That function calls the visitor once per field, in declaration order, with a
 * literal equal to the field's name and the field itself by reference. This allows a visitor to
 * assign or read each pointer by name. AppRouteServices inherits this struct alongside the other
 * kinds' parts. The extern template declarations at the end mean PartWiring and FieldWiring for
 * these types are instantiated only in the .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/list_plant_tasks_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_task_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_plant_task.cpp.
struct AppRouteServicesPlantTask {
  // Each pointer is null after default construction and until something wires it.
  std::shared_ptr<app_routes::CreatePlantTaskAppRoute> CreatePlantTaskAppRoute;
  std::shared_ptr<app_routes::DeletePlantTaskAppRoute> DeletePlantTaskAppRoute;
  std::shared_ptr<app_routes::EditPlantTaskAppRoute> EditPlantTaskAppRoute;
  std::shared_ptr<app_routes::ListPlantTasksAppRoute> ListPlantTasksAppRoute;
  std::shared_ptr<app_routes::NewPlantTaskAppRoute> NewPlantTaskAppRoute;
  std::shared_ptr<app_routes::ShowPlantTaskAppRoute> ShowPlantTaskAppRoute;
  std::shared_ptr<app_routes::UpdatePlantTaskAppRoute> UpdatePlantTaskAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // Each name is a literal, so the string_view never dangles. The field is const for the visitor
    // only if Self is const.
    visit(std::string_view("CreatePlantTaskAppRoute"), self.CreatePlantTaskAppRoute);
    visit(std::string_view("DeletePlantTaskAppRoute"), self.DeletePlantTaskAppRoute);
    visit(std::string_view("EditPlantTaskAppRoute"), self.EditPlantTaskAppRoute);
    visit(std::string_view("ListPlantTasksAppRoute"), self.ListPlantTasksAppRoute);
    visit(std::string_view("NewPlantTaskAppRoute"), self.NewPlantTaskAppRoute);
    visit(std::string_view("ShowPlantTaskAppRoute"), self.ShowPlantTaskAppRoute);
    visit(std::string_view("UpdatePlantTaskAppRoute"), self.UpdatePlantTaskAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesPlantTask>;

// Every field type here needs a matching explicit definition in the .cpp, and every field needs a
// visit line above.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreatePlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeletePlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditPlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListPlantTasksAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewPlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowPlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdatePlantTaskAppRoute>>;

}  // namespace container
