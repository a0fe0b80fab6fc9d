#pragma once

#include <memory>
#include <string>

#include "ornavo/goc/html.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/op/op_store.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/app_route.hpp"

namespace misc_routes {

// "/display-op?id=": the page of a long-running operation while it runs: its title, bouncing
// dots and a script that polls "/follow-op" and goes to the operation's redirect once it is
// done. An id that names no stored operation, or that is not made of letters, digits and "-"
// (the script carries it as it is), answers 404.
struct DisplayOpMiscRoute {
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<page_frame::BareFrame> EmptyLayout;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<op::OpStore> OpStore;

  void Act(engine::Context& c) const;
  goc::HTML loadingAnimation(const std::string& title) const;
  goc::HTML animation() const;

  TAVORO_FIELDS(AppRoute, EmptyLayout, Kit, OpStore)
};

}  // namespace misc_routes
