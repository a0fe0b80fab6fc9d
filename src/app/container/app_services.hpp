#pragma once

// The application's routes of no kind (src/app/routing); the routers are in router_services.hpp.
// Adding one: include its header and add one line to the sorted list (namespace, name).
#include "src/app/container/service_part.hpp"
#include "src/app/routing/ajx_routes/autocomplete_ajx_route.hpp"
#include "src/app/routing/ajx_routes/search_ajx_route.hpp"
#include "src/app/routing/misc_routes/app_login_misc_route.hpp"
#include "src/app/routing/misc_routes/display_op_misc_route.hpp"
#include "src/app/routing/misc_routes/follow_op_misc_route.hpp"
#include "src/app/routing/misc_routes/openapi_misc_route.hpp"
#include "src/app/routing/misc_routes/ping_misc_route.hpp"
#include "src/app/routing/misc_routes/root_misc_route.hpp"

// clang-format off
#define TAVORO_APP_SERVICES(X)        \
  X(misc_routes, AppLoginMiscRoute)   \
  X(ajx_routes, AutocompleteAjxRoute) \
  X(misc_routes, DisplayOpMiscRoute)  \
  X(misc_routes, FollowOpMiscRoute)   \
  X(misc_routes, OpenapiMiscRoute)    \
  X(misc_routes, PingMiscRoute)       \
  X(misc_routes, RootMiscRoute)       \
  X(ajx_routes, SearchAjxRoute)
// clang-format on

namespace container {

struct AppServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_APP_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_APP_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<AppServices>;

}  // namespace container
