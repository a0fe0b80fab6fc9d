#pragma once

// The application's routers (src/app/routers), wired apart from its other services: a router
// holds every route of its group, so its wiring parses them all.
// Adding one: include its header and add one line to the sorted list (namespace, name).
#include "src/app/container/service_part.hpp"
#include "src/app/routers/ajx_router.hpp"
#include "src/app/routers/api_router.hpp"
#include "src/app/routers/app_router.hpp"
#include "src/app/routers/auth_router.hpp"
#include "src/app/routers/exchange_router.hpp"
#include "src/app/routers/misc_router.hpp"

// clang-format off
#define TAVORO_ROUTER_SERVICES(X) \
  X(routers, AjxRouter)           \
  X(routers, ApiRouter)           \
  X(routers, AppRouter)           \
  X(routers, AuthRouter)          \
  X(routers, ExchangeRouter)      \
  X(routers, MiscRouter)
// clang-format on

namespace container {

struct RouterServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_ROUTER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_ROUTER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<RouterServices>;

}  // namespace container
