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

// The mae of one kind, wired in mae_services_event.cpp.
struct MaeServicesEvent {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("SeeEventsMae"), self.SeeEventsMae);
  }
};

// The mae of one kind, wired in mae_services_garden.cpp.
struct MaeServicesGarden {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenMae"), self.CreateGardenMae);
    visit(std::string_view("DeleteGardenMae"), self.DeleteGardenMae);
    visit(std::string_view("EditGardenMae"), self.EditGardenMae);
    visit(std::string_view("ListGardensMae"), self.ListGardensMae);
    visit(std::string_view("NewGardenMae"), self.NewGardenMae);
    visit(std::string_view("ShowGardenMae"), self.ShowGardenMae);
    visit(std::string_view("UpdateGardenMae"), self.UpdateGardenMae);
  }
};

// The mae of one kind, wired in mae_services_garden_task.cpp.
struct MaeServicesGardenTask {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenTaskMae"), self.CreateGardenTaskMae);
    visit(std::string_view("DeleteGardenTaskMae"), self.DeleteGardenTaskMae);
    visit(std::string_view("EditGardenTaskMae"), self.EditGardenTaskMae);
    visit(std::string_view("ListGardenTasksMae"), self.ListGardenTasksMae);
    visit(std::string_view("NewGardenTaskMae"), self.NewGardenTaskMae);
    visit(std::string_view("ShowGardenTaskMae"), self.ShowGardenTaskMae);
    visit(std::string_view("UpdateGardenTaskMae"), self.UpdateGardenTaskMae);
  }
};

// The mae of one kind, wired in mae_services_plant.cpp.
struct MaeServicesPlant {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantMae"), self.CreatePlantMae);
    visit(std::string_view("DeletePlantMae"), self.DeletePlantMae);
    visit(std::string_view("EditPlantMae"), self.EditPlantMae);
    visit(std::string_view("ListPlantsMae"), self.ListPlantsMae);
    visit(std::string_view("NewPlantMae"), self.NewPlantMae);
    visit(std::string_view("ShowPlantMae"), self.ShowPlantMae);
    visit(std::string_view("UpdatePlantMae"), self.UpdatePlantMae);
  }
};

// The mae of one kind, wired in mae_services_plant_task.cpp.
struct MaeServicesPlantTask {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantTaskMae"), self.CreatePlantTaskMae);
    visit(std::string_view("DeletePlantTaskMae"), self.DeletePlantTaskMae);
    visit(std::string_view("EditPlantTaskMae"), self.EditPlantTaskMae);
    visit(std::string_view("ListPlantTasksMae"), self.ListPlantTasksMae);
    visit(std::string_view("NewPlantTaskMae"), self.NewPlantTaskMae);
    visit(std::string_view("ShowPlantTaskMae"), self.ShowPlantTaskMae);
    visit(std::string_view("UpdatePlantTaskMae"), self.UpdatePlantTaskMae);
  }
};

// The mae of one kind, wired in mae_services_plantation.cpp.
struct MaeServicesPlantation {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantationMae"), self.CreatePlantationMae);
    visit(std::string_view("DeletePlantationMae"), self.DeletePlantationMae);
    visit(std::string_view("EditPlantationMae"), self.EditPlantationMae);
    visit(std::string_view("ListPlantationsMae"), self.ListPlantationsMae);
    visit(std::string_view("NewPlantationMae"), self.NewPlantationMae);
    visit(std::string_view("ShowPlantationMae"), self.ShowPlantationMae);
    visit(std::string_view("UpdatePlantationMae"), self.UpdatePlantationMae);
  }
};

// The mae of one kind, wired in mae_services_seed_program.cpp.
struct MaeServicesSeedProgram {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateSeedProgramMae"), self.CreateSeedProgramMae);
    visit(std::string_view("DeleteSeedProgramMae"), self.DeleteSeedProgramMae);
    visit(std::string_view("EditSeedProgramMae"), self.EditSeedProgramMae);
    visit(std::string_view("ListSeedProgramsMae"), self.ListSeedProgramsMae);
    visit(std::string_view("NewSeedProgramMae"), self.NewSeedProgramMae);
    visit(std::string_view("ShowSeedProgramMae"), self.ShowSeedProgramMae);
    visit(std::string_view("UpdateSeedProgramMae"), self.UpdateSeedProgramMae);
  }
};

// The mae of one kind, wired in mae_services_tools.cpp.
struct MaeServicesTools {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("DisplayWeatherForecastMae"), self.DisplayWeatherForecastMae);
    visit(std::string_view("HomeMae"), self.HomeMae);
    visit(std::string_view("InstructPlannerMae"), self.InstructPlannerMae);
    visit(std::string_view("OverviewStorageMae"), self.OverviewStorageMae);
    visit(std::string_view("PerformAnalyseMae"), self.PerformAnalyseMae);
    visit(std::string_view("PerformImagesRoutineMae"), self.PerformImagesRoutineMae);
    visit(std::string_view("PerformRenewOrdersMae"), self.PerformRenewOrdersMae);
    visit(std::string_view("SeePlannerMae"), self.SeePlannerMae);
    visit(std::string_view("SeeRenewOrdersMae"), self.SeeRenewOrdersMae);
  }
};

// The mae of one kind, wired in mae_services_user.cpp.
struct MaeServicesUser {
  using Part = MaeServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateUserMae"), self.CreateUserMae);
    visit(std::string_view("DeleteUserMae"), self.DeleteUserMae);
    visit(std::string_view("EditUserMae"), self.EditUserMae);
    visit(std::string_view("ListUsersMae"), self.ListUsersMae);
    visit(std::string_view("NewUserMae"), self.NewUserMae);
    visit(std::string_view("ShowUserMae"), self.ShowUserMae);
    visit(std::string_view("UpdateUserMae"), self.UpdateUserMae);
  }
};

extern template struct PartWiring<MaeServicesEvent>;
extern template struct PartWiring<MaeServicesGarden>;
extern template struct PartWiring<MaeServicesGardenTask>;
extern template struct PartWiring<MaeServicesPlant>;
extern template struct PartWiring<MaeServicesPlantTask>;
extern template struct PartWiring<MaeServicesPlantation>;
extern template struct PartWiring<MaeServicesSeedProgram>;
extern template struct PartWiring<MaeServicesTools>;
extern template struct PartWiring<MaeServicesUser>;

extern template struct FieldWiring<std::shared_ptr<mae::CreateGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::CreateGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::CreatePlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::CreatePlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::CreatePlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::CreateSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::CreateUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeletePlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeletePlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeletePlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DisplayWeatherForecastMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditPlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditPlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditPlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::HomeMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::InstructPlannerMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListGardenTasksMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListGardensMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListPlantTasksMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListPlantationsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListPlantsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListSeedProgramsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListUsersMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewPlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewPlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewPlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::OverviewStorageMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::PerformAnalyseMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::PerformImagesRoutineMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::PerformRenewOrdersMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::SeeEventsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::SeePlannerMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::SeeRenewOrdersMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowPlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowPlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowPlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdatePlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdatePlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdatePlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateUserMae>>;

}  // namespace container
