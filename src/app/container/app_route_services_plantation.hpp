/*
 * Collects the seven plantation app_routes as shared_ptr fields and walks them through
 * ForEachService. The walk runs in declaration order and gives the visitor each field by reference
 * together with a literal identical to the field's name. Code that only knows names can therefore
 * assign or read the pointers. AppRouteServices inherits this struct with the other kinds' parts.
 * The closing extern template declarations keep PartWiring and FieldWiring for these types
 * instantiated only in the matching .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_plantation_app_route.hpp"
#include "src/app/routing/app_routes/delete_plantation_app_route.hpp"
#include "src/app/routing/app_routes/edit_plantation_app_route.hpp"
#include "src/app/routing/app_routes/list_plantations_app_route.hpp"
#include "src/app/routing/app_routes/new_plantation_app_route.hpp"
#include "src/app/routing/app_routes/show_plantation_app_route.hpp"
#include "src/app/routing/app_routes/update_plantation_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_plantation.cpp.
struct AppRouteServicesPlantation {
  // Each field is default-constructed and therefore null until assigned.
  std::shared_ptr<app_routes::CreatePlantationAppRoute> CreatePlantationAppRoute;
  std::shared_ptr<app_routes::DeletePlantationAppRoute> DeletePlantationAppRoute;
  std::shared_ptr<app_routes::EditPlantationAppRoute> EditPlantationAppRoute;
  std::shared_ptr<app_routes::ListPlantationsAppRoute> ListPlantationsAppRoute;
  std::shared_ptr<app_routes::NewPlantationAppRoute> NewPlantationAppRoute;
  std::shared_ptr<app_routes::ShowPlantationAppRoute> ShowPlantationAppRoute;
  std::shared_ptr<app_routes::UpdatePlantationAppRoute> UpdatePlantationAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The names point at string literals, so the views stay valid after the call. Whether a field
    // is modifiable follows from whether Self is const.
    visit(std::string_view("CreatePlantationAppRoute"), self.CreatePlantationAppRoute);
    visit(std::string_view("DeletePlantationAppRoute"), self.DeletePlantationAppRoute);
    visit(std::string_view("EditPlantationAppRoute"), self.EditPlantationAppRoute);
    visit(std::string_view("ListPlantationsAppRoute"), self.ListPlantationsAppRoute);
    visit(std::string_view("NewPlantationAppRoute"), self.NewPlantationAppRoute);
    visit(std::string_view("ShowPlantationAppRoute"), self.ShowPlantationAppRoute);
    visit(std::string_view("UpdatePlantationAppRoute"), self.UpdatePlantationAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesPlantation>;

// Adding or removing a route means touching this list, the field, its include, its visit line and
// the definition in the .cpp.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreatePlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeletePlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditPlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListPlantationsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewPlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowPlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdatePlantationAppRoute>>;

}  // namespace container
