#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "src/app/routing/app_routes/readers.hpp"
#include "src/app/routing/app_routes/route_of.hpp"
#include "src/lib/reflect/fields.hpp"

namespace app_routes {

// GET: a page. Fills the action's input (Reader), runs the action and shows its output
// through the view; an error of the action is raised, whatever its kind. Mae and View are
// Named services.
template <table::Literal Path, class Mae, class View, class Reader = ReadsNothing>
class PageRoute : public RouteOf<"GET", Path>, public Reader {
 public:
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<typename Mae::Type> Action;
  std::shared_ptr<typename View::Type> Page;

  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    auto in = Opened<typename Mae::Type>(*AppRoute, c);
    this->Read(*AppRoute, c, *in, c);
    auto out = Succeeded(*AppRoute, c, *Action, in);
    AppRoute->RenderView(c, [&] { return Page->H(*out); }, out->Extra);
    return {in, out};
  }

  template <class Self>
  static constexpr auto TavoroFields() {
    return std::tuple_cat(std::tuple{reflect::Field{"AppRoute", &Self::AppRoute}},
                          Reader::template ReaderFields<Self>(),
                          std::tuple{reflect::Field{Mae::kName, &Self::Action},
                                     reflect::Field{View::kName, &Self::Page}});
  }
};

}  // namespace app_routes
