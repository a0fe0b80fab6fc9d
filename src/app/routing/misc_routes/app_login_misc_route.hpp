#pragma once

#include <memory>

#include "src/lib/engine/context.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/reflect/fields.hpp"

namespace misc_routes {

// "/auth/app-login": the login page, a form that posts "username" and "password" to
// "/auth/login".
struct AppLoginMiscRoute {
  std::shared_ptr<page_frame::BareFrame> EmptyLayout;

  void Act(engine::Context& c) const;

  TAVORO_FIELDS(EmptyLayout)
};

}  // namespace misc_routes
