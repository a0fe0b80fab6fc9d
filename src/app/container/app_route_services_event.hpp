#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/app/routing/app_routes/see_events_app_route.hpp"

namespace container {

// The app_routes of one kind, wired in app_route_services_event.cpp.
struct AppRouteServicesEvent {
  std::shared_ptr<app_routes::SeeEventsAppRoute> SeeEventsAppRoute;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("SeeEventsAppRoute"), self.SeeEventsAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesEvent>;

extern template struct FieldWiring<std::shared_ptr<app_routes::SeeEventsAppRoute>>;

}  // namespace container
