#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind api_routes of the container.
#include "src/app/routing/api_routes/create_garden_api_route.hpp"
#include "src/app/routing/api_routes/create_garden_task_api_route.hpp"
#include "src/app/routing/api_routes/create_plant_api_route.hpp"
#include "src/app/routing/api_routes/create_plant_task_api_route.hpp"
#include "src/app/routing/api_routes/create_plantation_api_route.hpp"
#include "src/app/routing/api_routes/create_seed_program_api_route.hpp"
#include "src/app/routing/api_routes/create_user_api_route.hpp"
#include "src/app/routing/api_routes/list_garden_tasks_api_route.hpp"
#include "src/app/routing/api_routes/list_gardens_api_route.hpp"
#include "src/app/routing/api_routes/list_plant_tasks_api_route.hpp"
#include "src/app/routing/api_routes/list_plantations_api_route.hpp"
#include "src/app/routing/api_routes/list_plants_api_route.hpp"
#include "src/app/routing/api_routes/list_seed_programs_api_route.hpp"
#include "src/app/routing/api_routes/list_users_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_task_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_task_api_route.hpp"
#include "src/app/routing/api_routes/update_plantation_api_route.hpp"
#include "src/app/routing/api_routes/update_seed_program_api_route.hpp"
#include "src/app/routing/api_routes/update_user_api_route.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_API_ROUTE_SERVICES(X) \
  X(api_routes, CreateGardenApiRoute) \
  X(api_routes, CreateGardenTaskApiRoute) \
  X(api_routes, CreatePlantApiRoute) \
  X(api_routes, CreatePlantTaskApiRoute) \
  X(api_routes, CreatePlantationApiRoute) \
  X(api_routes, CreateSeedProgramApiRoute) \
  X(api_routes, CreateUserApiRoute) \
  X(api_routes, ListGardenTasksApiRoute) \
  X(api_routes, ListGardensApiRoute) \
  X(api_routes, ListPlantTasksApiRoute) \
  X(api_routes, ListPlantationsApiRoute) \
  X(api_routes, ListPlantsApiRoute) \
  X(api_routes, ListSeedProgramsApiRoute) \
  X(api_routes, ListUsersApiRoute) \
  X(api_routes, UpdateGardenApiRoute) \
  X(api_routes, UpdateGardenTaskApiRoute) \
  X(api_routes, UpdatePlantApiRoute) \
  X(api_routes, UpdatePlantTaskApiRoute) \
  X(api_routes, UpdatePlantationApiRoute) \
  X(api_routes, UpdateSeedProgramApiRoute) \
  X(api_routes, UpdateUserApiRoute) \

// clang-format on

namespace container {

struct ApiRouteServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_API_ROUTE_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_API_ROUTE_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// The api_routes of one kind, wired in api_route_services_garden.cpp.
struct ApiRouteServicesGarden {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenApiRoute"), self.CreateGardenApiRoute);
    visit(std::string_view("ListGardensApiRoute"), self.ListGardensApiRoute);
    visit(std::string_view("UpdateGardenApiRoute"), self.UpdateGardenApiRoute);
  }
};

// The api_routes of one kind, wired in api_route_services_garden_task.cpp.
struct ApiRouteServicesGardenTask {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenTaskApiRoute"), self.CreateGardenTaskApiRoute);
    visit(std::string_view("ListGardenTasksApiRoute"), self.ListGardenTasksApiRoute);
    visit(std::string_view("UpdateGardenTaskApiRoute"), self.UpdateGardenTaskApiRoute);
  }
};

// The api_routes of one kind, wired in api_route_services_plant.cpp.
struct ApiRouteServicesPlant {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantApiRoute"), self.CreatePlantApiRoute);
    visit(std::string_view("ListPlantsApiRoute"), self.ListPlantsApiRoute);
    visit(std::string_view("UpdatePlantApiRoute"), self.UpdatePlantApiRoute);
  }
};

// The api_routes of one kind, wired in api_route_services_plant_task.cpp.
struct ApiRouteServicesPlantTask {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantTaskApiRoute"), self.CreatePlantTaskApiRoute);
    visit(std::string_view("ListPlantTasksApiRoute"), self.ListPlantTasksApiRoute);
    visit(std::string_view("UpdatePlantTaskApiRoute"), self.UpdatePlantTaskApiRoute);
  }
};

// The api_routes of one kind, wired in api_route_services_plantation.cpp.
struct ApiRouteServicesPlantation {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantationApiRoute"), self.CreatePlantationApiRoute);
    visit(std::string_view("ListPlantationsApiRoute"), self.ListPlantationsApiRoute);
    visit(std::string_view("UpdatePlantationApiRoute"), self.UpdatePlantationApiRoute);
  }
};

// The api_routes of one kind, wired in api_route_services_seed_program.cpp.
struct ApiRouteServicesSeedProgram {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateSeedProgramApiRoute"), self.CreateSeedProgramApiRoute);
    visit(std::string_view("ListSeedProgramsApiRoute"), self.ListSeedProgramsApiRoute);
    visit(std::string_view("UpdateSeedProgramApiRoute"), self.UpdateSeedProgramApiRoute);
  }
};

// The api_routes of one kind, wired in api_route_services_user.cpp.
struct ApiRouteServicesUser {
  using Part = ApiRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateUserApiRoute"), self.CreateUserApiRoute);
    visit(std::string_view("ListUsersApiRoute"), self.ListUsersApiRoute);
    visit(std::string_view("UpdateUserApiRoute"), self.UpdateUserApiRoute);
  }
};

extern template struct PartWiring<ApiRouteServicesGarden>;
extern template struct PartWiring<ApiRouteServicesGardenTask>;
extern template struct PartWiring<ApiRouteServicesPlant>;
extern template struct PartWiring<ApiRouteServicesPlantTask>;
extern template struct PartWiring<ApiRouteServicesPlantation>;
extern template struct PartWiring<ApiRouteServicesSeedProgram>;
extern template struct PartWiring<ApiRouteServicesUser>;

extern template struct FieldWiring<std::shared_ptr<api_routes::CreateGardenApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::CreateGardenTaskApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::CreatePlantApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::CreatePlantTaskApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::CreatePlantationApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::CreateSeedProgramApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::CreateUserApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListGardenTasksApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListGardensApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListPlantTasksApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListPlantationsApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListPlantsApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListSeedProgramsApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::ListUsersApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateGardenApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateGardenTaskApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdatePlantApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdatePlantTaskApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdatePlantationApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateSeedProgramApiRoute>>;
extern template struct FieldWiring<std::shared_ptr<api_routes::UpdateUserApiRoute>>;

}  // namespace container
