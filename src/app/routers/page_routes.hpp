/*
 * Holds one shared pointer per page route of the token-checked "/app" application, fifty-nine in
 * all, and lists them for reflection. AppRouter inherits these members, and its configureRoutes
 * walks them with reflect::ForEachField<PageRoutes>, reading each through a PageRoutes member
 * pointer applied to the AppRouter. It skips any left null and passes each other one to
 * Router->AddRoute. AppRouter's own field list puts these ahead of its JwtMiddleware and Router.
 * Only the PageRoutes list is walked when mounting, so those two are never handed to AddRoute.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/app/routing/app_routes/create_garden_app_route.hpp"
#include "src/app/routing/app_routes/create_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/create_plant_app_route.hpp"
#include "src/app/routing/app_routes/create_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/create_plantation_app_route.hpp"
#include "src/app/routing/app_routes/create_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/create_user_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_plantation_app_route.hpp"
#include "src/app/routing/app_routes/delete_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/delete_user_app_route.hpp"
#include "src/app/routing/app_routes/display_weather_forecast_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_plantation_app_route.hpp"
#include "src/app/routing/app_routes/edit_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/edit_user_app_route.hpp"
#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/list_garden_tasks_app_route.hpp"
#include "src/app/routing/app_routes/list_gardens_app_route.hpp"
#include "src/app/routing/app_routes/list_plant_tasks_app_route.hpp"
#include "src/app/routing/app_routes/list_plantations_app_route.hpp"
#include "src/app/routing/app_routes/list_plants_app_route.hpp"
#include "src/app/routing/app_routes/list_seed_programs_app_route.hpp"
#include "src/app/routing/app_routes/list_users_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/new_plantation_app_route.hpp"
#include "src/app/routing/app_routes/new_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/new_user_app_route.hpp"
#include "src/app/routing/app_routes/overview_storage_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/app/routing/app_routes/perform_renew_orders_app_route.hpp"
#include "src/app/routing/app_routes/see_events_app_route.hpp"
#include "src/app/routing/app_routes/see_planner_app_route.hpp"
#include "src/app/routing/app_routes/see_renew_orders_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plantation_app_route.hpp"
#include "src/app/routing/app_routes/show_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/show_user_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plantation_app_route.hpp"
#include "src/app/routing/app_routes/update_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/update_user_app_route.hpp"
#include "src/lib/reflect/fields.hpp"

namespace routers {

// Every page route of "/app", each under its type name, in alphabetical order: the
// order in which AppRouter mounts them.
struct PageRoutes {
  // Seven Create routes, one per kind. The sort is by byte value, so upper case comes before
  // lower: Garden precedes GardenTask ('A' before 'T'), and Plant, PlantTask, Plantation follow in
  // that order because 'A' < 'T' < 'a'.
  std::shared_ptr<app_routes::CreateGardenAppRoute> CreateGardenAppRoute;
  std::shared_ptr<app_routes::CreateGardenTaskAppRoute> CreateGardenTaskAppRoute;
  std::shared_ptr<app_routes::CreatePlantAppRoute> CreatePlantAppRoute;
  std::shared_ptr<app_routes::CreatePlantTaskAppRoute> CreatePlantTaskAppRoute;
  std::shared_ptr<app_routes::CreatePlantationAppRoute> CreatePlantationAppRoute;
  std::shared_ptr<app_routes::CreateSeedProgramAppRoute> CreateSeedProgramAppRoute;
  std::shared_ptr<app_routes::CreateUserAppRoute> CreateUserAppRoute;
  // Seven Delete routes in the same kind order; this group exists only among the page routes, and
  // the JSON API under "/api/v1" has none.
  std::shared_ptr<app_routes::DeleteGardenAppRoute> DeleteGardenAppRoute;
  std::shared_ptr<app_routes::DeleteGardenTaskAppRoute> DeleteGardenTaskAppRoute;
  std::shared_ptr<app_routes::DeletePlantAppRoute> DeletePlantAppRoute;
  std::shared_ptr<app_routes::DeletePlantTaskAppRoute> DeletePlantTaskAppRoute;
  std::shared_ptr<app_routes::DeletePlantationAppRoute> DeletePlantationAppRoute;
  std::shared_ptr<app_routes::DeleteSeedProgramAppRoute> DeleteSeedProgramAppRoute;
  std::shared_ptr<app_routes::DeleteUserAppRoute> DeleteUserAppRoute;
  // Sorts between the Delete and Edit groups because its second letter 'i' follows the 'e' of
  // Delete.
  std::shared_ptr<app_routes::DisplayWeatherForecastAppRoute> DisplayWeatherForecastAppRoute;
  // Seven Edit routes, kinds ordered as in the Create group.
  std::shared_ptr<app_routes::EditGardenAppRoute> EditGardenAppRoute;
  std::shared_ptr<app_routes::EditGardenTaskAppRoute> EditGardenTaskAppRoute;
  std::shared_ptr<app_routes::EditPlantAppRoute> EditPlantAppRoute;
  std::shared_ptr<app_routes::EditPlantTaskAppRoute> EditPlantTaskAppRoute;
  std::shared_ptr<app_routes::EditPlantationAppRoute> EditPlantationAppRoute;
  std::shared_ptr<app_routes::EditSeedProgramAppRoute> EditSeedProgramAppRoute;
  std::shared_ptr<app_routes::EditUserAppRoute> EditUserAppRoute;
  // Home and InstructPlanner fall between the Edit and List groups in the sort.
  std::shared_ptr<app_routes::HomeAppRoute> HomeAppRoute;
  std::shared_ptr<app_routes::InstructPlannerAppRoute> InstructPlannerAppRoute;
  // Seven List routes; the plural names reorder the kinds: GardenTasks precedes Gardens ('T'
  // before 's'), and PlantTasks, Plantations, Plants follow in that order ('T' < 'a' < 's').
  std::shared_ptr<app_routes::ListGardenTasksAppRoute> ListGardenTasksAppRoute;
  std::shared_ptr<app_routes::ListGardensAppRoute> ListGardensAppRoute;
  std::shared_ptr<app_routes::ListPlantTasksAppRoute> ListPlantTasksAppRoute;
  std::shared_ptr<app_routes::ListPlantationsAppRoute> ListPlantationsAppRoute;
  std::shared_ptr<app_routes::ListPlantsAppRoute> ListPlantsAppRoute;
  std::shared_ptr<app_routes::ListSeedProgramsAppRoute> ListSeedProgramsAppRoute;
  std::shared_ptr<app_routes::ListUsersAppRoute> ListUsersAppRoute;
  // Seven New routes, kinds in the Create order.
  std::shared_ptr<app_routes::NewGardenAppRoute> NewGardenAppRoute;
  std::shared_ptr<app_routes::NewGardenTaskAppRoute> NewGardenTaskAppRoute;
  std::shared_ptr<app_routes::NewPlantAppRoute> NewPlantAppRoute;
  std::shared_ptr<app_routes::NewPlantTaskAppRoute> NewPlantTaskAppRoute;
  std::shared_ptr<app_routes::NewPlantationAppRoute> NewPlantationAppRoute;
  std::shared_ptr<app_routes::NewSeedProgramAppRoute> NewSeedProgramAppRoute;
  std::shared_ptr<app_routes::NewUserAppRoute> NewUserAppRoute;
  // Seven routes that are not per kind sit between New and Show: OverviewStorage, three Perform
  // routes and three See routes, with SeeRenewOrders last before ShowGarden because 'e' precedes
  // 'h'.
  std::shared_ptr<app_routes::OverviewStorageAppRoute> OverviewStorageAppRoute;
  std::shared_ptr<app_routes::PerformAnalyseAppRoute> PerformAnalyseAppRoute;
  std::shared_ptr<app_routes::PerformImagesRoutineAppRoute> PerformImagesRoutineAppRoute;
  std::shared_ptr<app_routes::PerformRenewOrdersAppRoute> PerformRenewOrdersAppRoute;
  std::shared_ptr<app_routes::SeeEventsAppRoute> SeeEventsAppRoute;
  std::shared_ptr<app_routes::SeePlannerAppRoute> SeePlannerAppRoute;
  std::shared_ptr<app_routes::SeeRenewOrdersAppRoute> SeeRenewOrdersAppRoute;
  // Seven Show routes, kinds in the Create order.
  std::shared_ptr<app_routes::ShowGardenAppRoute> ShowGardenAppRoute;
  std::shared_ptr<app_routes::ShowGardenTaskAppRoute> ShowGardenTaskAppRoute;
  std::shared_ptr<app_routes::ShowPlantAppRoute> ShowPlantAppRoute;
  std::shared_ptr<app_routes::ShowPlantTaskAppRoute> ShowPlantTaskAppRoute;
  std::shared_ptr<app_routes::ShowPlantationAppRoute> ShowPlantationAppRoute;
  std::shared_ptr<app_routes::ShowSeedProgramAppRoute> ShowSeedProgramAppRoute;
  std::shared_ptr<app_routes::ShowUserAppRoute> ShowUserAppRoute;
  // Seven Update routes, kinds in the Create order; UpdateUserAppRoute closes the list and is
  // mounted last.
  std::shared_ptr<app_routes::UpdateGardenAppRoute> UpdateGardenAppRoute;
  std::shared_ptr<app_routes::UpdateGardenTaskAppRoute> UpdateGardenTaskAppRoute;
  std::shared_ptr<app_routes::UpdatePlantAppRoute> UpdatePlantAppRoute;
  std::shared_ptr<app_routes::UpdatePlantTaskAppRoute> UpdatePlantTaskAppRoute;
  std::shared_ptr<app_routes::UpdatePlantationAppRoute> UpdatePlantationAppRoute;
  std::shared_ptr<app_routes::UpdateSeedProgramAppRoute> UpdateSeedProgramAppRoute;
  std::shared_ptr<app_routes::UpdateUserAppRoute> UpdateUserAppRoute;

  // Its order is the mount order, so a route that must be added before another has to sort ahead
  // of it here. A member declared above but absent from this list is never mounted. One present
  // but left null is skipped without error, so a missing page shows up only as a route that was
  // never added. A new page route therefore needs both a member and an entry at its sorted place
  // in this list.
  TAVORO_FIELDS(CreateGardenAppRoute, CreateGardenTaskAppRoute, CreatePlantAppRoute,
                CreatePlantTaskAppRoute, CreatePlantationAppRoute, CreateSeedProgramAppRoute,
                CreateUserAppRoute, DeleteGardenAppRoute, DeleteGardenTaskAppRoute,
                DeletePlantAppRoute, DeletePlantTaskAppRoute, DeletePlantationAppRoute,
                DeleteSeedProgramAppRoute, DeleteUserAppRoute, DisplayWeatherForecastAppRoute,
                EditGardenAppRoute, EditGardenTaskAppRoute, EditPlantAppRoute,
                EditPlantTaskAppRoute, EditPlantationAppRoute, EditSeedProgramAppRoute,
                EditUserAppRoute, HomeAppRoute, InstructPlannerAppRoute, ListGardenTasksAppRoute,
                ListGardensAppRoute, ListPlantTasksAppRoute, ListPlantationsAppRoute,
                ListPlantsAppRoute, ListSeedProgramsAppRoute, ListUsersAppRoute, NewGardenAppRoute,
                NewGardenTaskAppRoute, NewPlantAppRoute, NewPlantTaskAppRoute,
                NewPlantationAppRoute, NewSeedProgramAppRoute, NewUserAppRoute,
                OverviewStorageAppRoute, PerformAnalyseAppRoute, PerformImagesRoutineAppRoute,
                PerformRenewOrdersAppRoute, SeeEventsAppRoute, SeePlannerAppRoute,
                SeeRenewOrdersAppRoute, ShowGardenAppRoute, ShowGardenTaskAppRoute,
                ShowPlantAppRoute, ShowPlantTaskAppRoute, ShowPlantationAppRoute,
                ShowSeedProgramAppRoute, ShowUserAppRoute, UpdateGardenAppRoute,
                UpdateGardenTaskAppRoute, UpdatePlantAppRoute, UpdatePlantTaskAppRoute,
                UpdatePlantationAppRoute, UpdateSeedProgramAppRoute, UpdateUserAppRoute)
};

}  // namespace routers
