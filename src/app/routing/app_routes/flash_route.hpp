#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "src/app/routing/app_routes/route_of.hpp"
#include "src/lib/reflect/fields.hpp"

namespace app_routes {

// POST: an action that no page posts to (instruct-planner). Runs the action, raises its
// error, keeps its messages as flashes and answers 200 with an empty body.
template <table::Literal Path, class Mae>
class FlashRoute : public RouteOf<"POST", Path> {
 public:
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<typename Mae::Type> Action;

  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    auto in = Opened<typename Mae::Type>(*AppRoute, c);
    auto out = Succeeded(*AppRoute, c, *Action, in);
    AppRoute->SaveMessagesIntoSession(c, out->Extra.Messages);
    c.Status(200);
    return {in, out};
  }

  template <class Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"AppRoute", &Self::AppRoute},
                      reflect::Field{Mae::kName, &Self::Action}};
  }
};

}  // namespace app_routes
