#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "src/app/routing/app_routes/readers.hpp"
#include "src/app/routing/app_routes/route_of.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace app_routes {

// POST: an action without a form page (delete, perform-analyse, ...). Fills the input
// (Reader), runs the action, raises its error whatever the kind; on success keeps the
// action's messages as flashes and redirects, by default to Target.
template <table::Literal Path, class Mae, class Target, class Reader = ReadsNothing>
class RedirectRoute : public RouteOf<"POST", Path>, public Reader {
 public:
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<typename Mae::Type> Action;

  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    auto in = Opened<typename Mae::Type>(*AppRoute, c);
    this->Read(*AppRoute, c, *in, c);
    auto out = Succeeded(*AppRoute, c, *Action, in);
    FlashAndRedirect(*AppRoute, c, *out, Target::Of(*AppUrler, *in, *out));
    return {in, out};
  }

  template <class Self>
  static constexpr auto TavoroFields() {
    return std::tuple_cat(std::tuple{reflect::Field{"AppRoute", &Self::AppRoute},
                                     reflect::Field{"AppUrler", &Self::AppUrler}},
                          Reader::template ReaderFields<Self>(),
                          std::tuple{reflect::Field{Mae::kName, &Self::Action}});
  }
};

}  // namespace app_routes
