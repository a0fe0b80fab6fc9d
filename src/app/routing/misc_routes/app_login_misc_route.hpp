#pragma once

#include <memory>

#include "src/lib/engine/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/layouts/empty_layout.hpp"

namespace misc_routes {

// "/auth/app-login": the login page, a form that posts "username" and "password" to
// "/auth/login".
struct AppLoginMiscRoute {
  std::shared_ptr<layouts::EmptyLayout> EmptyLayout;

  void Act(engine::Context& c) const;

  TAVORO_FIELDS(EmptyLayout)
};

}  // namespace misc_routes
