#include "src/lib/middlewares/mae_middleware.hpp"

#include <boost/core/demangle.hpp>

#include <cstdint>

namespace middlewares {

namespace {

// Writes the fraction of v / 10^prec without trailing zeros (nothing when it is zero) in front
// of out and gives the integer part.
std::uint64_t prependFraction(std::string& out, std::uint64_t v, int prec) {
  std::string digits;
  bool significant = false;
  for (int i = 0; i < prec; ++i) {
    const auto digit = static_cast<char>('0' + v % 10);
    significant = significant || digit != '0';
    if (significant) digits.insert(digits.begin(), digit);
    v /= 10;
  }
  if (significant) out.insert(0, "." + digits);
  return v;
}

void prependInt(std::string& out, std::uint64_t v) {
  out.insert(0, std::to_string(v));
}

}  // namespace

std::string DurationString(std::chrono::nanoseconds duration) {
  const std::int64_t ns = duration.count();
  const bool negative = ns < 0;
  // Unsigned negation keeps the most negative count exact.
  std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(ns) : static_cast<std::uint64_t>(ns);
  if (u == 0) return "0s";
  std::string out;
  if (u < 1'000'000'000) {
    const auto [prec, unit] = u < 1'000       ? std::pair{0, "ns"}
                              : u < 1'000'000 ? std::pair{3, "µs"}
                                              : std::pair{6, "ms"};
    out = unit;
    prependInt(out, prependFraction(out, u, prec));
  } else {
    out = "s";
    u = prependFraction(out, u, 9);
    prependInt(out, u % 60);
    u /= 60;
    if (u > 0) {
      out.insert(0, "m");
      prependInt(out, u % 60);
      u /= 60;
      if (u > 0) {
        out.insert(0, "h");
        prependInt(out, u);
      }
    }
  }
  if (negative) out.insert(0, "-");
  return out;
}

std::string MaeMiddleware::getStructName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  // The last "::" outside template arguments ends the namespaces (and enclosing types).
  std::size_t start = 0;
  int depth = 0;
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
    const auto start = std::chrono::steady_clock::now();
    const auto [in, out] = act(c);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto record = self.DevTool->GetCurrentRecord(c);
    self.extractRouteInfo(record->RouteInfo, *route, c);
    self.extractMaeInfo(record->RouteInfo, in, out);
    record->RouteInfo.Duration =
        DurationString(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed));
  };
}

}  // namespace middlewares
