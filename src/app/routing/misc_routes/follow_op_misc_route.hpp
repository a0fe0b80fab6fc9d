#pragma once

#include <memory>

#include "src/lib/engine/context.hpp"
#include "src/lib/op/op_store.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/app_route.hpp"

namespace misc_routes {

// "/follow-op?id=": what the operation page polls: whether the operation is done, where to go
// then, and its times. The operation's message becomes a flash once, on the first poll that
// sees it. An id that names no stored operation answers 404.
struct FollowOpMiscRoute {
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<op::OpStore> OpStore;

  void Act(engine::Context& c) const;

  TAVORO_FIELDS(AppRoute, OpStore)
};

}  // namespace misc_routes
