#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/api_routes/create_seed_program_api_route.hpp"
#include "src/app/routing/api_routes/list_seed_programs_api_route.hpp"
#include "src/app/routing/api_routes/update_seed_program_api_route.hpp"

namespace container {

// The api_routes of one kind, wired in api_route_services_seed_program.cpp.
struct ApiRouteServicesSeedProgram {
  std::shared_ptr<api_routes::CreateSeedProgramApiRoute> CreateSeedProgramApiRoute;
  std::shared_ptr<api_routes::ListSeedProgramsApiRoute> ListSeedProgramsApiRoute;
  std::shared_ptr<api_routes::UpdateSeedProgramApiRoute> UpdateSeedProgramApiRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateSeedProgramApiRoute"), self.CreateSeedProgramApiRoute);
    visit(std::string_view("ListSeedProgramsApiRoute"), self.ListSeedProgramsApiRoute);
    visit(std::string_view("UpdateSeedProgramApiRoute"), self.UpdateSeedProgramApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesSeedProgram>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreateSeedProgramApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListSeedProgramsApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateSeedProgramApiRoute>>;

}  // namespace container
