#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/lib/engine/context.hpp"
#include "src/lib/route/app_route.hpp"
#include "src/lib/route/route.hpp"
#include "src/lib/table/role_name.hpp"

namespace app_routes {

// What every page route is to the router: its method and its path under "/app".
template <table::Literal Method, table::Literal Path>
class RouteOf : public route::Route {
 public:
  std::string GetMethod() const override { return std::string(Method.View()); }
  std::string GetRoutePath() const override { return std::string(Path.View()); }
};

// A fresh input of the action, knowing the address of the request it came from.
template <class Mae>
std::shared_ptr<typename Mae::In> Opened(const route::AppRoute& app, const engine::Context& c) {
  auto in = std::make_shared<typename Mae::In>();
  app.PopulateInContext(c, in->Context);
  return in;
}

// Runs the action; any error it gives is raised unchanged, so what follows sees a success.
template <class Mae>
std::shared_ptr<typename Mae::Out> Succeeded(const route::AppRoute& app, engine::Context& c,
                                             const Mae& mae,
                                             const std::shared_ptr<typename Mae::In>& in) {
  auto [out, err] = mae.Act(c, in);
  app.RenderError(c, err);
  return out;
}

// Keeps the action's messages for the next page and redirects by the route base's rule.
template <class Out>
void FlashAndRedirect(const route::AppRoute& app, engine::Context& c, Out& out,
                      const std::string& target) {
  app.SaveMessagesIntoSession(c, out.Extra.Messages);
  app.Redirect(c, &out.Extra, target);
}

}  // namespace app_routes
