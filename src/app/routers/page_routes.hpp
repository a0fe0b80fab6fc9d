#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/lib/reflect/fields.hpp"

namespace routers {

// Every page route of "/app", each under its type name, in alphabetical order: the
// order in which AppRouter mounts them.
struct PageRoutes {
  std::shared_ptr<app_routes::HomeAppRoute> HomeAppRoute;
  std::shared_ptr<app_routes::InstructPlannerAppRoute> InstructPlannerAppRoute;
  std::shared_ptr<app_routes::PerformAnalyseAppRoute> PerformAnalyseAppRoute;
  std::shared_ptr<app_routes::PerformImagesRoutineAppRoute> PerformImagesRoutineAppRoute;

  TAVORO_FIELDS(HomeAppRoute, InstructPlannerAppRoute, PerformAnalyseAppRoute,
                PerformImagesRoutineAppRoute)
};

}  // namespace routers
