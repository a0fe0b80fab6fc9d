#pragma once

#include <memory>

#include "src/lib/engine/context.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/app_route.hpp"

namespace misc_routes {

// "/auth/app-login": the login page, a form that posts "username" and "password" to
// "/auth/login". It reads nothing of the request.
struct AppLoginMiscRoute {
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<page_frame::BareFrame> EmptyLayout;
  std::shared_ptr<kit::Kit> Kit;

  void Act(engine::Context& c) const;

  TAVORO_FIELDS(AppRoute, EmptyLayout, Kit)
};

}  // namespace misc_routes
