#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/app/routing/ajx_routes/autocomplete_ajx_route.hpp"
#include "src/app/routing/ajx_routes/search_ajx_route.hpp"
#include "src/lib/engine/router_group.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"

namespace routers {

// The group "/ajx" behind the token check: the asynchronous endpoints of the pages.
struct AjxRouter : router::Mountable {
  static constexpr const char* kPath = "/ajx";

  std::shared_ptr<ajx_routes::AutocompleteAjxRoute> AutocompleteAjxRoute;
  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware;
  std::shared_ptr<ajx_routes::SearchAjxRoute> SearchAjxRoute;

  void Act(const ctx::Context& c, engine::Engine& engine) const override;
  // The search palette and the autocompletion lists.
  std::vector<std::string> ReadOnlyPaths() const override;
  // The group with the token check in front, before any route is added to it.
  engine::RouterGroup group(engine::Engine& engine) const;
  void configureRoutes(engine::RouterGroup& group) const;

  TAVORO_FIELDS(AutocompleteAjxRoute, JwtMiddleware, SearchAjxRoute)
};

}  // namespace routers
