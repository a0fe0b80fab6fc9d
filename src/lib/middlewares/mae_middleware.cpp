/*
 * Wraps a route's action so that, in the development environment, the request's development record
 * gets the route's type name, full path and method, the type names of the action records it
 * returned, and the action's running time. getStructName demangles each name and strips its
 * namespaces.
 */
#include "src/lib/middlewares/mae_middleware.hpp"

#include "src/lib/reflect/demangle.hpp"
#include "base/tempo/duration_text.hpp"

namespace middlewares {

std::string MaeMiddleware::getStructName(const std::type_info& type) {
  const std::string name = reflect::DemangledName(type);
  // The last "::" outside template arguments ends the namespaces (and enclosing types).
  std::size_t start = 0;
  int depth = 0;
  // For "a::Box<b::C>::D", the "::" inside the angle brackets is at depth one and is ignored, so
  // start lands after the last outer "::" and the result is "D".
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

void MaeMiddleware::extractRouteInfo(dev_tool::RouteInfo& info, const route::Route& route,
                                     const engine::Context& c) const {
  info.Route = getStructName(typeid(route));
  info.RouteUrl = c.FullPath();
  info.RouteMethod = c.Method();
}

void MaeMiddleware::extractMaeInfo(dev_tool::RouteInfo& info, const route::MaeIn& in,
                                   const route::MaeOut& out) const {
  // An empty input record clears the name, while an empty output record leaves any earlier name in
  // place.
  info.MaeIn = in.HasValue() ? getStructName(*in.Type()) : "";
  if (out.HasValue()) info.MaeOut = getStructName(*out.Type());
}

engine::HandlerFunc MaeMiddleware::Act(RouteAct act,
                                       std::shared_ptr<const route::Route> route) const {
  // The handler outlives this call; it keeps its own copy of the service's references.
  return [self = *this, act = std::move(act), route = std::move(route)](engine::Context& c) {
    if (!self.Config->IsDevEnv()) {
      act(c);
      return;
    }
    // Only the action itself is timed; the record lookups after it are not counted.
    const auto start = std::chrono::steady_clock::now();
    const auto [in, out] = act(c);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto record = self.DevTool->GetCurrentRecord(c);
    self.extractRouteInfo(record->RouteInfo, *route, c);
    self.extractMaeInfo(record->RouteInfo, in, out);
    record->RouteInfo.Duration =
        tempo::DurationText(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed));
  };
}

}  // namespace middlewares
