/*
 * Gathers the seven garden app_routes as shared_ptr fields and lets other code walk them as (name,
 * field) pairs. ForEachService visits the fields in declaration order. It hands each field over by
 * reference, beside a string literal equal to that field's name, so a visitor can read or replace
 * the pointer. AppRouteServices inherits this struct together with the other kinds' parts. The
 * extern template declarations at the end leave PartWiring and FieldWiring for these types to be
 * instantiated only in the matching .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_garden_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_app_route.hpp"
#include "src/app/routing/app_routes/list_gardens_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_garden.cpp.
struct AppRouteServicesGarden {
  // Each field is default-constructed, so its pointer is null until something assigns it.
  std::shared_ptr<app_routes::CreateGardenAppRoute> CreateGardenAppRoute;
  std::shared_ptr<app_routes::DeleteGardenAppRoute> DeleteGardenAppRoute;
  std::shared_ptr<app_routes::EditGardenAppRoute> EditGardenAppRoute;
  std::shared_ptr<app_routes::ListGardensAppRoute> ListGardensAppRoute;
  std::shared_ptr<app_routes::NewGardenAppRoute> NewGardenAppRoute;
  std::shared_ptr<app_routes::ShowGardenAppRoute> ShowGardenAppRoute;
  std::shared_ptr<app_routes::UpdateGardenAppRoute> UpdateGardenAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The name is a string literal, so its string_view stays valid after the call. The field is
    // const only when Self is const.
    visit(std::string_view("CreateGardenAppRoute"), self.CreateGardenAppRoute);
    visit(std::string_view("DeleteGardenAppRoute"), self.DeleteGardenAppRoute);
    visit(std::string_view("EditGardenAppRoute"), self.EditGardenAppRoute);
    visit(std::string_view("ListGardensAppRoute"), self.ListGardensAppRoute);
    visit(std::string_view("NewGardenAppRoute"), self.NewGardenAppRoute);
    visit(std::string_view("ShowGardenAppRoute"), self.ShowGardenAppRoute);
    visit(std::string_view("UpdateGardenAppRoute"), self.UpdateGardenAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesGarden>;

// There is one declaration per field type. This list must stay in step with the fields above and
// with the definitions in the .cpp.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListGardensAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateGardenAppRoute>>;

}  // namespace container
