#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "src/lib/config/config.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/mae_record.hpp"
#include "src/lib/route/route.hpp"

namespace middlewares {

// A route's Act bound to its route object.
using RouteAct = std::function<std::pair<route::MaeIn, route::MaeOut>(engine::Context&)>;

// Wraps each mounted page route. In the development environment it notes which route served
// the request, which action records it used and how long it took, in the request's development
// record; elsewhere it only runs the route.
struct MaeMiddleware {
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<dev_tool::DevTool> DevTool;

  engine::HandlerFunc Act(RouteAct act, std::shared_ptr<const route::Route> route) const;

  void extractRouteInfo(dev_tool::RouteInfo& info, const route::Route& route,
                        const engine::Context& c) const;
  void extractMaeInfo(dev_tool::RouteInfo& info, const route::MaeIn& in,
                      const route::MaeOut& out) const;
  // The type's name without its namespaces ("CreateGardenAppRoute").
  static std::string getStructName(const std::type_info& type);

  TAVORO_FIELDS(Config, DevTool)
};

}  // namespace middlewares
