/*
 * Builds and searches a tree of path segments for one set of routes. Add splits a pattern with
 * SplitPath and walks or creates one node per segment, keeping at most one parameter child and one
 * catch-all per node, and raises through BadRoute on a malformed or conflicting pattern. Match
 * splits the request path the same way, and MatchFrom tries the literal child, then the parameter
 * child, then the catch-all at each node. It backs out of a branch that finds no route.
 */
#include "src/lib/engine/route_tree.hpp"

#include "base/fault/raised.hpp"

namespace engine {

namespace {

[[noreturn]] void BadRoute(std::string_view pattern, std::string_view why) {
  throw fault::Raised("route " + std::string(pattern) + ": " + std::string(why));
}

}  // namespace

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  // Only one leading slash is dropped, so "//a" gives an empty segment and then "a"; an empty path
  // gives one empty segment.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (true) {
    const std::size_t slash = path.find('/');
    segments.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return segments;
}

void RouteTree::Add(std::string_view pattern, Route route) {
  if (pattern.empty() || pattern.front() != '/') BadRoute(pattern, "must begin with /");
  const std::vector<std::string_view> segments = SplitPath(pattern);
  Node* node = &root_;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::string_view segment = segments[i];
    if (!segment.empty() && segment.front() == '*') {
      if (i + 1 != segments.size()) BadRoute(pattern, "a catch-all must be the last segment");
      if (segment.size() < 2) BadRoute(pattern, "a catch-all needs a name");
      if (node->catchAll) BadRoute(pattern, "registered twice");
      node->catchAllName = std::string(segment.substr(1));
      node->catchAll = std::move(route);
      return;
    }
    if (!segment.empty() && segment.front() == ':') {
      const std::string name(segment.substr(1));
      if (name.empty()) BadRoute(pattern, "a parameter needs a name");
      // A node holds one parameter child under one name, so "/u/:id" followed by "/u/:name/x"
      // raises.
      if (node->param && node->paramName != name) BadRoute(pattern, "clashing parameter names");
      if (!node->param) {
        node->param = std::make_unique<Node>();
        node->paramName = name;
      }
      node = node->param.get();
      continue;
    }
    auto& child = node->literals[std::string(segment)];
    if (!child) child = std::make_unique<Node>();
    node = child.get();
  }
  // The route sits on the node after the last segment, so "/a" and "/a/" are separate routes; the
  // second ends at the child keyed by the empty text.
  if (node->route) BadRoute(pattern, "registered twice");
  node->route = std::move(route);
}

const RouteTree::Route* RouteTree::Match(std::string_view path, PathParams& params) const {
  params.clear();
  return MatchFrom(root_, SplitPath(path), 0, params);
}

const RouteTree::Route* RouteTree::MatchFrom(const Node& node,
                                             const std::vector<std::string_view>& segments,
                                             std::size_t at, PathParams& params) {
  if (at == segments.size()) return node.route ? &*node.route : nullptr;
  const std::string_view segment = segments[at];
  if (const auto literal = node.literals.find(segment); literal != node.literals.end()) {
    // A literal branch that leads nowhere does not end the search: with "/a/b/c" and "/a/:x/d"
    // registered, "/a/b/d" matches through the parameter with x = "b".
    if (const Route* found = MatchFrom(*literal->second, segments, at + 1, params)) return found;
  }
  // An empty segment never fills a parameter, so "/u/" does not match "/u/:id".
  if (node.param && !segment.empty()) {
    params.emplace_back(node.paramName, std::string(segment));
    if (const Route* found = MatchFrom(*node.param, segments, at + 1, params)) return found;
    // This is undone so that a catch-all or an outer branch tried next does not see this branch's
    // value, and a failed match leaves params empty.
    params.pop_back();
  }
  if (node.catchAll) {
    std::string rest;
    for (std::size_t i = at; i < segments.size(); ++i) {
      rest += '/';
      rest += segments[i];
    }
    params.emplace_back(node.catchAllName, std::move(rest));
    return &*node.catchAll;
  }
  return nullptr;
}

}  // namespace engine
