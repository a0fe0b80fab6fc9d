/*
 * Groups nine tool app_routes as shared_ptr fields and makes them walkable as (name, field) pairs
 * through ForEachService. Unlike the other parts, these routes share no single kind, such as a
 * home page, weather forecast, planner, storage overview and several perform actions. The walk
 * visits the fields in declaration order, passing each by reference with a literal that equals its
 * field name, so a visitor can assign or read each pointer. AppRouteServices inherits this struct
 * beside the other kinds' parts. The extern template declarations at the end keep PartWiring and
 * FieldWiring for these types instantiated only in the .cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/display_weather_forecast_app_route.hpp"
#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/overview_storage_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/app/routing/app_routes/perform_renew_orders_app_route.hpp"
#include "src/app/routing/app_routes/see_planner_app_route.hpp"
#include "src/app/routing/app_routes/see_renew_orders_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_tools.cpp.
struct AppRouteServicesTools {
  // Each field is default-constructed, so each is null until wired.
  std::shared_ptr<app_routes::DisplayWeatherForecastAppRoute> DisplayWeatherForecastAppRoute;
  std::shared_ptr<app_routes::HomeAppRoute> HomeAppRoute;
  std::shared_ptr<app_routes::InstructPlannerAppRoute> InstructPlannerAppRoute;
  std::shared_ptr<app_routes::OverviewStorageAppRoute> OverviewStorageAppRoute;
  std::shared_ptr<app_routes::PerformAnalyseAppRoute> PerformAnalyseAppRoute;
  std::shared_ptr<app_routes::PerformImagesRoutineAppRoute> PerformImagesRoutineAppRoute;
  std::shared_ptr<app_routes::PerformRenewOrdersAppRoute> PerformRenewOrdersAppRoute;
  std::shared_ptr<app_routes::SeePlannerAppRoute> SeePlannerAppRoute;
  std::shared_ptr<app_routes::SeeRenewOrdersAppRoute> SeeRenewOrdersAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The name is a literal and stays valid after the call. The field is const for the visitor
    // only when Self is const.
    visit(std::string_view("DisplayWeatherForecastAppRoute"), self.DisplayWeatherForecastAppRoute);
    visit(std::string_view("HomeAppRoute"), self.HomeAppRoute);
    visit(std::string_view("InstructPlannerAppRoute"), self.InstructPlannerAppRoute);
    visit(std::string_view("OverviewStorageAppRoute"), self.OverviewStorageAppRoute);
    visit(std::string_view("PerformAnalyseAppRoute"), self.PerformAnalyseAppRoute);
    visit(std::string_view("PerformImagesRoutineAppRoute"), self.PerformImagesRoutineAppRoute);
    visit(std::string_view("PerformRenewOrdersAppRoute"), self.PerformRenewOrdersAppRoute);
    visit(std::string_view("SeePlannerAppRoute"), self.SeePlannerAppRoute);
    visit(std::string_view("SeeRenewOrdersAppRoute"), self.SeeRenewOrdersAppRoute);
  }
};

// This pairs with the explicit definition in the .cpp, so including files do not instantiate
// PartWiring for this part.
extern template struct PartWiring<AppRouteServicesTools>;

extern template struct FieldWiring<std::shared_ptr<app_routes::DisplayWeatherForecastAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::HomeAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::InstructPlannerAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::OverviewStorageAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::PerformAnalyseAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::PerformImagesRoutineAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::PerformRenewOrdersAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::SeePlannerAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::SeeRenewOrdersAppRoute>>;

}  // namespace container
