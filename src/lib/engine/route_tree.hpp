#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"

namespace engine {

// The routes of one method, matched segment by segment: a literal segment before a ":name"
// parameter (one non-empty segment) before a "*name" catch-all (the rest of the path, given
// with its leading "/"). Built once while the engine is set up, then only read.
class RouteTree {
 public:
  struct Route {
    HandlersChain handlers;
    std::string pattern;
    std::string handlerName;
    // Whether an event loop may run this route's chain itself for these parameters: only when
    // nothing in it waits (no database, no disk). Unset: never.
    std::function<bool(const PathParams&)> answersOnLoop;
  };

  // Raises a bare text on a malformed pattern, a duplicate or a clashing parameter name.
  void Add(std::string_view pattern, Route route);
  // The route that path matches, with its path parameters, or nullptr.
  const Route* Match(std::string_view path, PathParams& params) const;

 private:
  struct Node {
    std::map<std::string, std::unique_ptr<Node>, std::less<>> literals;
    std::unique_ptr<Node> param;
    std::string paramName;
    std::optional<Route> catchAll;
    std::string catchAllName;
    std::optional<Route> route;
  };

  static const Route* MatchFrom(const Node& node, const std::vector<std::string_view>& segments,
                                std::size_t at, PathParams& params);

  Node root_;
};

// The segments of a path after its leading "/": "/" gives one empty segment, "/a/" gives "a"
// and an empty one.
std::vector<std::string_view> SplitPath(std::string_view path);

}  // namespace engine
