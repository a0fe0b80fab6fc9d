/*
 * Declares the container's part that holds one binder service per kind, each as a shared pointer
 * field generated from one sorted list. The list macro is expanded twice inside the struct, once
 * into fields and once into visit calls. Because of that, field names, visit names and their order
 * cannot drift apart. The extern template lines stop every including file from instantiating
 * PartWiring for the part and FieldWiring for each field type, so their explicit instantiations
 * must exist in exactly one translation unit. The last list line's backslash joins the blank line
 * after it, and that blank line ends the macro.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind binders of the container.
#include "src/srv/binders/create_garden_app_binder.hpp"
#include "src/srv/binders/create_garden_task_app_binder.hpp"
#include "src/srv/binders/create_plant_app_binder.hpp"
#include "src/srv/binders/create_plant_task_app_binder.hpp"
#include "src/srv/binders/create_plantation_app_binder.hpp"
#include "src/srv/binders/create_seed_program_app_binder.hpp"
#include "src/srv/binders/create_user_app_binder.hpp"
#include "src/srv/binders/display_weather_forecast_app_binder.hpp"
#include "src/srv/binders/edit_garden_app_binder.hpp"
#include "src/srv/binders/edit_garden_task_app_binder.hpp"
#include "src/srv/binders/edit_plant_app_binder.hpp"
#include "src/srv/binders/edit_plant_task_app_binder.hpp"
#include "src/srv/binders/edit_plantation_app_binder.hpp"
#include "src/srv/binders/edit_seed_program_app_binder.hpp"
#include "src/srv/binders/edit_user_app_binder.hpp"
#include "src/srv/binders/home_app_binder.hpp"
#include "src/srv/binders/instruct_planner_app_binder.hpp"
#include "src/srv/binders/list_garden_tasks_app_binder.hpp"
#include "src/srv/binders/list_gardens_app_binder.hpp"
#include "src/srv/binders/list_plant_tasks_app_binder.hpp"
#include "src/srv/binders/list_plantations_app_binder.hpp"
#include "src/srv/binders/list_plants_app_binder.hpp"
#include "src/srv/binders/list_seed_programs_app_binder.hpp"
#include "src/srv/binders/list_users_app_binder.hpp"
#include "src/srv/binders/new_garden_app_binder.hpp"
#include "src/srv/binders/new_garden_task_app_binder.hpp"
#include "src/srv/binders/new_plant_app_binder.hpp"
#include "src/srv/binders/new_plant_task_app_binder.hpp"
#include "src/srv/binders/new_plantation_app_binder.hpp"
#include "src/srv/binders/new_seed_program_app_binder.hpp"
#include "src/srv/binders/new_user_app_binder.hpp"
#include "src/srv/binders/overview_storage_app_binder.hpp"
#include "src/srv/binders/perform_analyse_app_binder.hpp"
#include "src/srv/binders/perform_images_routine_app_binder.hpp"
#include "src/srv/binders/perform_renew_orders_app_binder.hpp"
#include "src/srv/binders/see_events_app_binder.hpp"
#include "src/srv/binders/see_planner_app_binder.hpp"
#include "src/srv/binders/see_renew_orders_app_binder.hpp"
#include "src/srv/binders/update_garden_app_binder.hpp"
#include "src/srv/binders/update_garden_task_app_binder.hpp"
#include "src/srv/binders/update_plant_app_binder.hpp"
#include "src/srv/binders/update_plant_task_app_binder.hpp"
#include "src/srv/binders/update_plantation_app_binder.hpp"
#include "src/srv/binders/update_seed_program_app_binder.hpp"
#include "src/srv/binders/update_user_app_binder.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_BINDER_SERVICES(X) \
  X(binders, CreateGardenAppBinder) \
  X(binders, CreateGardenTaskAppBinder) \
  X(binders, CreatePlantAppBinder) \
  X(binders, CreatePlantTaskAppBinder) \
  X(binders, CreatePlantationAppBinder) \
  X(binders, CreateSeedProgramAppBinder) \
  X(binders, CreateUserAppBinder) \
  X(binders, DisplayWeatherForecastAppBinder) \
  X(binders, EditGardenAppBinder) \
  X(binders, EditGardenTaskAppBinder) \
  X(binders, EditPlantAppBinder) \
  X(binders, EditPlantTaskAppBinder) \
  X(binders, EditPlantationAppBinder) \
  X(binders, EditSeedProgramAppBinder) \
  X(binders, EditUserAppBinder) \
  X(binders, HomeAppBinder) \
  X(binders, InstructPlannerAppBinder) \
  X(binders, ListGardenTasksAppBinder) \
  X(binders, ListGardensAppBinder) \
  X(binders, ListPlantTasksAppBinder) \
  X(binders, ListPlantationsAppBinder) \
  X(binders, ListPlantsAppBinder) \
  X(binders, ListSeedProgramsAppBinder) \
  X(binders, ListUsersAppBinder) \
  X(binders, NewGardenAppBinder) \
  X(binders, NewGardenTaskAppBinder) \
  X(binders, NewPlantAppBinder) \
  X(binders, NewPlantTaskAppBinder) \
  X(binders, NewPlantationAppBinder) \
  X(binders, NewSeedProgramAppBinder) \
  X(binders, NewUserAppBinder) \
  X(binders, OverviewStorageAppBinder) \
  X(binders, PerformAnalyseAppBinder) \
  X(binders, PerformImagesRoutineAppBinder) \
  X(binders, PerformRenewOrdersAppBinder) \
  X(binders, SeeEventsAppBinder) \
  X(binders, SeePlannerAppBinder) \
  X(binders, SeeRenewOrdersAppBinder) \
  X(binders, UpdateGardenAppBinder) \
  X(binders, UpdateGardenTaskAppBinder) \
  X(binders, UpdatePlantAppBinder) \
  X(binders, UpdatePlantTaskAppBinder) \
  X(binders, UpdatePlantationAppBinder) \
  X(binders, UpdateSeedProgramAppBinder) \
  X(binders, UpdateUserAppBinder) \

// clang-format on

namespace container {

// This is a plain aggregate with no constructor. Every field starts as an empty shared pointer
// until the part's wiring constructs it. Members are destroyed in reverse list order, so
// UpdateUserAppBinder's pointer is released first.
struct BinderServices {
// Each entry becomes one field whose name is the class name itself. For example, X(binders,
// HomeAppBinder) gives std::shared_ptr<binders::HomeAppBinder> HomeAppBinder, so a lookup by name
// can use the type's own name.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  // Expands to 45 fields, one per list line, in the list's sorted order. The undefine right after
  // keeps the helper local to this expansion.
  TAVORO_BINDER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// #Name stringizes the entry, so visit receives the same text as the field name, such as
// "HomeAppBinder" together with self.HomeAppBinder. A name lookup can therefore compare against
// field names.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    // visit runs 45 times, first with "CreateGardenAppBinder" and last with "UpdateUserAppBinder".
    // Self is deduced, so the same code serves a const part, which hands visit const fields, as
    // well as a mutable part.
    TAVORO_BINDER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Declares, without instantiating, the wiring of this part. Every file including this header links
// against the one explicit instantiation instead of compiling its own.
extern template struct PartWiring<BinderServices>;

// There is one declaration per field type, in list order and matching the list one to one. A
// binder added to the list needs its line here and a matching explicit instantiation, or the list,
// these lines and the instantiations fall out of step.
extern template struct FieldWiring<std::shared_ptr<binders::CreateGardenAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::CreateGardenTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::CreatePlantAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::CreatePlantTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::CreatePlantationAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::CreateSeedProgramAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::CreateUserAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::DisplayWeatherForecastAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditGardenAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditGardenTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditPlantAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditPlantTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditPlantationAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditSeedProgramAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::EditUserAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::HomeAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::InstructPlannerAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListGardenTasksAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListGardensAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListPlantTasksAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListPlantationsAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListPlantsAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListSeedProgramsAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::ListUsersAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewGardenAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewGardenTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewPlantAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewPlantTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewPlantationAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewSeedProgramAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::NewUserAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::OverviewStorageAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::PerformAnalyseAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::PerformImagesRoutineAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::PerformRenewOrdersAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::SeeEventsAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::SeePlannerAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::SeeRenewOrdersAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::UpdateGardenAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::UpdateGardenTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::UpdatePlantAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::UpdatePlantTaskAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::UpdatePlantationAppBinder>>;
extern template struct FieldWiring<std::shared_ptr<binders::UpdateSeedProgramAppBinder>>;
// This is the last of 45 declarations, matching the 45 list entries.
extern template struct FieldWiring<std::shared_ptr<binders::UpdateUserAppBinder>>;

}  // namespace container
