/*
 * Collects the twenty-one JSON view services into one container part, driven by the
 * TAVORO_JSON_VIEW_SERVICES X-macro. Expanding that list yields both the shared_ptr fields and the
 * ForEachService calls, so names and order follow the list by construction. Wiring code is
 * declared extern here and compiled in json_view_services.cpp, which keeps every file that
 * includes this header from instantiating FieldWiring's lookup and private-instance paths again.
 * Adding a view means a header include, a list entry, and the matching extern and explicit
 * instantiation lines, all produced by the generator script.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind json_views of the container.
#include "src/srv/json_views/create_garden_json_view.hpp"
#include "src/srv/json_views/create_garden_task_json_view.hpp"
#include "src/srv/json_views/create_plant_json_view.hpp"
#include "src/srv/json_views/create_plant_task_json_view.hpp"
#include "src/srv/json_views/create_plantation_json_view.hpp"
#include "src/srv/json_views/create_seed_program_json_view.hpp"
#include "src/srv/json_views/create_user_json_view.hpp"
#include "src/srv/json_views/list_garden_tasks_json_view.hpp"
#include "src/srv/json_views/list_gardens_json_view.hpp"
#include "src/srv/json_views/list_plant_tasks_json_view.hpp"
#include "src/srv/json_views/list_plantations_json_view.hpp"
#include "src/srv/json_views/list_plants_json_view.hpp"
#include "src/srv/json_views/list_seed_programs_json_view.hpp"
#include "src/srv/json_views/list_users_json_view.hpp"
#include "src/srv/json_views/update_garden_json_view.hpp"
#include "src/srv/json_views/update_garden_task_json_view.hpp"
#include "src/srv/json_views/update_plant_json_view.hpp"
#include "src/srv/json_views/update_plant_task_json_view.hpp"
#include "src/srv/json_views/update_plantation_json_view.hpp"
#include "src/srv/json_views/update_seed_program_json_view.hpp"
#include "src/srv/json_views/update_user_json_view.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_JSON_VIEW_SERVICES(X) \
  X(json_views, CreateGardenJsonView) \
  X(json_views, CreateGardenTaskJsonView) \
  X(json_views, CreatePlantJsonView) \
  X(json_views, CreatePlantTaskJsonView) \
  X(json_views, CreatePlantationJsonView) \
  X(json_views, CreateSeedProgramJsonView) \
  X(json_views, CreateUserJsonView) \
  X(json_views, ListGardenTasksJsonView) \
  X(json_views, ListGardensJsonView) \
  X(json_views, ListPlantTasksJsonView) \
  X(json_views, ListPlantationsJsonView) \
  X(json_views, ListPlantsJsonView) \
  X(json_views, ListSeedProgramsJsonView) \
  X(json_views, ListUsersJsonView) \
  X(json_views, UpdateGardenJsonView) \
  X(json_views, UpdateGardenTaskJsonView) \
  X(json_views, UpdatePlantJsonView) \
  X(json_views, UpdatePlantTaskJsonView) \
  X(json_views, UpdatePlantationJsonView) \
  X(json_views, UpdateSeedProgramJsonView) \
  X(json_views, UpdateUserJsonView) \

// clang-format on

namespace container {

// A plain aggregate of nullable pointers; each member is empty when the part is
// default-constructed.
struct JsonViewServices {
// X(ns, Name) becomes std::shared_ptr<ns::Name> Name, a field that carries its type's name.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_JSON_VIEW_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// Self may be const or not, so one walk serves both reading and filling. #Name makes the passed
// name the field's exact spelling, and each field goes as an lvalue, so a visitor taking it by
// reference can change it.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_JSON_VIEW_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Declared here and defined in json_view_services.cpp; without it each including file would
// instantiate PartWiring for this part.
extern template struct PartWiring<JsonViewServices>;

// One extern line per list entry, in the same order; a type left out here falls back to implicit
// instantiation in each file that injects it.
extern template struct FieldWiring<std::shared_ptr<json_views::CreateGardenJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::CreateGardenTaskJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::CreatePlantJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::CreatePlantTaskJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::CreatePlantationJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::CreateSeedProgramJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::CreateUserJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListGardenTasksJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListGardensJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListPlantTasksJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListPlantationsJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListPlantsJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListSeedProgramsJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::ListUsersJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdateGardenJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdateGardenTaskJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdatePlantJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdatePlantTaskJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdatePlantationJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdateSeedProgramJsonView>>;
extern template struct FieldWiring<std::shared_ptr<json_views::UpdateUserJsonView>>;

}  // namespace container
