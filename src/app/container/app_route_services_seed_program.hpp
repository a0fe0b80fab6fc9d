/*
 * Holds the seven seed program app_routes as shared_ptr fields and exposes them by name through
 * ForEachService. That function visits the fields in declaration order, passing each by reference
 * next to a literal spelled exactly like the field. A visitor can therefore wire or read the
 * services without naming this type. AppRouteServices inherits this struct alongside the other
 * kinds' parts. The extern template declarations at the end restrict the instantiation of
 * PartWiring and FieldWiring for these types to the .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/create_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/delete_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/edit_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/list_seed_programs_app_route.hpp"
#include "src/app/routing/app_routes/new_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/show_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/update_seed_program_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_seed_program.cpp.
struct AppRouteServicesSeedProgram {
  // Each field is a default-constructed shared_ptr, null until something stores a route in it.
  std::shared_ptr<app_routes::CreateSeedProgramAppRoute> CreateSeedProgramAppRoute;
  std::shared_ptr<app_routes::DeleteSeedProgramAppRoute> DeleteSeedProgramAppRoute;
  std::shared_ptr<app_routes::EditSeedProgramAppRoute> EditSeedProgramAppRoute;
  std::shared_ptr<app_routes::ListSeedProgramsAppRoute> ListSeedProgramsAppRoute;
  std::shared_ptr<app_routes::NewSeedProgramAppRoute> NewSeedProgramAppRoute;
  std::shared_ptr<app_routes::ShowSeedProgramAppRoute> ShowSeedProgramAppRoute;
  std::shared_ptr<app_routes::UpdateSeedProgramAppRoute> UpdateSeedProgramAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The string literal backing each name lives for the program's life. The reference to the
    // field carries Self's constness.
    visit(std::string_view("CreateSeedProgramAppRoute"), self.CreateSeedProgramAppRoute);
    visit(std::string_view("DeleteSeedProgramAppRoute"), self.DeleteSeedProgramAppRoute);
    visit(std::string_view("EditSeedProgramAppRoute"), self.EditSeedProgramAppRoute);
    visit(std::string_view("ListSeedProgramsAppRoute"), self.ListSeedProgramsAppRoute);
    visit(std::string_view("NewSeedProgramAppRoute"), self.NewSeedProgramAppRoute);
    visit(std::string_view("ShowSeedProgramAppRoute"), self.ShowSeedProgramAppRoute);
    visit(std::string_view("UpdateSeedProgramAppRoute"), self.UpdateSeedProgramAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesSeedProgram>;

// Each field type has one extern declaration here and one definition in the .cpp. Missing either
// one breaks the pairing.
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListSeedProgramsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateSeedProgramAppRoute>>;

}  // namespace container
