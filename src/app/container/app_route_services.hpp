#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind app_routes of the container.
#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_APP_ROUTE_SERVICES(X) \
  X(app_routes, HomeAppRoute) \
  X(app_routes, InstructPlannerAppRoute) \
  X(app_routes, PerformAnalyseAppRoute) \
  X(app_routes, PerformImagesRoutineAppRoute) \

// clang-format on

namespace container {

struct AppRouteServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_APP_ROUTE_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_APP_ROUTE_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<AppRouteServices>;

}  // namespace container
