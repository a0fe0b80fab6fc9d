/*
 * Bundles the seven plant app_routes as shared_ptr fields and offers ForEachService to walk them
 * by name. The walk follows declaration order and passes each field by reference, paired with a
 * literal that equals its name, so a visitor can fill or inspect it. AppRouteServices inherits
 * this struct along with the other kinds. The trailing extern template declarations confine the
 * instantiation of PartWiring and FieldWiring for these types to the matching .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_plant_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_app_route.hpp"
#include "src/app/routing/app_routes/list_plants_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_plant.cpp.
struct AppRouteServicesPlant {
  // Each field is default-constructed, so it is a null pointer until something assigns it.
  std::shared_ptr<app_routes::CreatePlantAppRoute> CreatePlantAppRoute;
  std::shared_ptr<app_routes::DeletePlantAppRoute> DeletePlantAppRoute;
  std::shared_ptr<app_routes::EditPlantAppRoute> EditPlantAppRoute;
  std::shared_ptr<app_routes::ListPlantsAppRoute> ListPlantsAppRoute;
  std::shared_ptr<app_routes::NewPlantAppRoute> NewPlantAppRoute;
  std::shared_ptr<app_routes::ShowPlantAppRoute> ShowPlantAppRoute;
  std::shared_ptr<app_routes::UpdatePlantAppRoute> UpdatePlantAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The literal behind each string_view lives for the whole program. The field is handed over as
    // a reference of Self's constness.
    visit(std::string_view("CreatePlantAppRoute"), self.CreatePlantAppRoute);
    visit(std::string_view("DeletePlantAppRoute"), self.DeletePlantAppRoute);
    visit(std::string_view("EditPlantAppRoute"), self.EditPlantAppRoute);
    visit(std::string_view("ListPlantsAppRoute"), self.ListPlantsAppRoute);
    visit(std::string_view("NewPlantAppRoute"), self.NewPlantAppRoute);
    visit(std::string_view("ShowPlantAppRoute"), self.ShowPlantAppRoute);
    visit(std::string_view("UpdatePlantAppRoute"), self.UpdatePlantAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesPlant>;

// Keep this list, the fields, the visit lines and the .cpp definitions in step when a route is
// added or removed.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreatePlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeletePlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditPlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListPlantsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewPlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowPlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdatePlantAppRoute>>;

}  // namespace container
