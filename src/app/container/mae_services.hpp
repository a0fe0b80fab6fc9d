#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind mae of the container.
#include "src/mae/create_garden_mae.hpp"
#include "src/mae/create_garden_task_mae.hpp"
#include "src/mae/create_plant_mae.hpp"
#include "src/mae/create_plant_task_mae.hpp"
#include "src/mae/create_plantation_mae.hpp"
#include "src/mae/create_seed_program_mae.hpp"
#include "src/mae/create_user_mae.hpp"
#include "src/mae/delete_garden_mae.hpp"
#include "src/mae/delete_garden_task_mae.hpp"
#include "src/mae/delete_plant_mae.hpp"
#include "src/mae/delete_plant_task_mae.hpp"
#include "src/mae/delete_plantation_mae.hpp"
#include "src/mae/delete_seed_program_mae.hpp"
#include "src/mae/delete_user_mae.hpp"
#include "src/mae/display_weather_forecast_mae.hpp"
#include "src/mae/edit_garden_mae.hpp"
#include "src/mae/edit_garden_task_mae.hpp"
#include "src/mae/edit_plant_mae.hpp"
#include "src/mae/edit_plant_task_mae.hpp"
#include "src/mae/edit_plantation_mae.hpp"
#include "src/mae/edit_seed_program_mae.hpp"
#include "src/mae/edit_user_mae.hpp"
#include "src/mae/home_mae.hpp"
#include "src/mae/instruct_planner_mae.hpp"
#include "src/mae/list_garden_tasks_mae.hpp"
#include "src/mae/list_gardens_mae.hpp"
#include "src/mae/list_plant_tasks_mae.hpp"
#include "src/mae/list_plantations_mae.hpp"
#include "src/mae/list_plants_mae.hpp"
#include "src/mae/list_seed_programs_mae.hpp"
#include "src/mae/list_users_mae.hpp"
#include "src/mae/new_garden_mae.hpp"
#include "src/mae/new_garden_task_mae.hpp"
#include "src/mae/new_plant_mae.hpp"
#include "src/mae/new_plant_task_mae.hpp"
#include "src/mae/new_plantation_mae.hpp"
#include "src/mae/new_seed_program_mae.hpp"
#include "src/mae/new_user_mae.hpp"
#include "src/mae/overview_storage_mae.hpp"
#include "src/mae/perform_analyse_mae.hpp"
#include "src/mae/perform_images_routine_mae.hpp"
#include "src/mae/perform_renew_orders_mae.hpp"
#include "src/mae/see_events_mae.hpp"
#include "src/mae/see_planner_mae.hpp"
#include "src/mae/see_renew_orders_mae.hpp"
#include "src/mae/show_garden_mae.hpp"
#include "src/mae/show_garden_task_mae.hpp"
#include "src/mae/show_plant_mae.hpp"
#include "src/mae/show_plant_task_mae.hpp"
#include "src/mae/show_plantation_mae.hpp"
#include "src/mae/show_seed_program_mae.hpp"
#include "src/mae/show_user_mae.hpp"
#include "src/mae/update_garden_mae.hpp"
#include "src/mae/update_garden_task_mae.hpp"
#include "src/mae/update_plant_mae.hpp"
#include "src/mae/update_plant_task_mae.hpp"
#include "src/mae/update_plantation_mae.hpp"
#include "src/mae/update_seed_program_mae.hpp"
#include "src/mae/update_user_mae.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_MAE_SERVICES(X) \
  X(mae, CreateGardenMae) \
  X(mae, CreateGardenTaskMae) \
  X(mae, CreatePlantMae) \
  X(mae, CreatePlantTaskMae) \
  X(mae, CreatePlantationMae) \
  X(mae, CreateSeedProgramMae) \
  X(mae, CreateUserMae) \
  X(mae, DeleteGardenMae) \
  X(mae, DeleteGardenTaskMae) \
  X(mae, DeletePlantMae) \
  X(mae, DeletePlantTaskMae) \
  X(mae, DeletePlantationMae) \
  X(mae, DeleteSeedProgramMae) \
  X(mae, DeleteUserMae) \
  X(mae, DisplayWeatherForecastMae) \
  X(mae, EditGardenMae) \
  X(mae, EditGardenTaskMae) \
  X(mae, EditPlantMae) \
  X(mae, EditPlantTaskMae) \
  X(mae, EditPlantationMae) \
  X(mae, EditSeedProgramMae) \
  X(mae, EditUserMae) \
  X(mae, HomeMae) \
  X(mae, InstructPlannerMae) \
  X(mae, ListGardenTasksMae) \
  X(mae, ListGardensMae) \
  X(mae, ListPlantTasksMae) \
  X(mae, ListPlantationsMae) \
  X(mae, ListPlantsMae) \
  X(mae, ListSeedProgramsMae) \
  X(mae, ListUsersMae) \
  X(mae, NewGardenMae) \
  X(mae, NewGardenTaskMae) \
  X(mae, NewPlantMae) \
  X(mae, NewPlantTaskMae) \
  X(mae, NewPlantationMae) \
  X(mae, NewSeedProgramMae) \
  X(mae, NewUserMae) \
  X(mae, OverviewStorageMae) \
  X(mae, PerformAnalyseMae) \
  X(mae, PerformImagesRoutineMae) \
  X(mae, PerformRenewOrdersMae) \
  X(mae, SeeEventsMae) \
  X(mae, SeePlannerMae) \
  X(mae, SeeRenewOrdersMae) \
  X(mae, ShowGardenMae) \
  X(mae, ShowGardenTaskMae) \
  X(mae, ShowPlantMae) \
  X(mae, ShowPlantTaskMae) \
  X(mae, ShowPlantationMae) \
  X(mae, ShowSeedProgramMae) \
  X(mae, ShowUserMae) \
  X(mae, UpdateGardenMae) \
  X(mae, UpdateGardenTaskMae) \
  X(mae, UpdatePlantMae) \
  X(mae, UpdatePlantTaskMae) \
  X(mae, UpdatePlantationMae) \
  X(mae, UpdateSeedProgramMae) \
  X(mae, UpdateUserMae) \

// clang-format on

namespace container {

struct MaeServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_MAE_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_MAE_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<MaeServices>;

}  // namespace container
