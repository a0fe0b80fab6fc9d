/*
 * Keeps one RouteTree per method, filled by AddRoute, and dispatches each request: a match starts
 * the route's handlers, a miss may become a trailing-slash redirect, and anything else runs the
 * global middleware followed by a 404. Handle wraps dispatch so that any exception becomes a bare
 * 500. Bind creates the HttpTransport once, handing it Handle and AnswersOnLoop as callbacks on
 * this engine; Run parses an address, binds and serves.
 */
#include "src/lib/engine/engine.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/fault/plain_error.hpp"
#include "src/lib/engine/http_transport.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/engine/static_files.hpp"
#include "src/lib/engine/url_encoding.hpp"

namespace engine {

namespace {

// The chain of a request that no route serves: the global middleware, then the 404 answer
// unless a middleware has answered or changed the status already.
void AnswerUnrouted(Context& c, const HandlersChain& global) {
  // The chain is local, but Start runs it to the end before returning, so the pointer handed to it
  // stays valid throughout.
  const HandlersChain chain = [&] {
    HandlersChain all = global;
    all.push_back([](Context& inner) {
      // Checking the status keeps a status a middleware set, such as 401, from being turned into a
      // 404 page.
      if (!inner.Written() && inner.StatusCode() == 404) AnswerNotFound(inner);
    });
    return all;
  }();
  // Set before the chain runs, so the last handler can tell whether any middleware changed it.
  c.Status(404);
  c.Start(&chain, "", {}, "");
}

}  // namespace

Engine::Engine(ServerOptions options) : RouterGroup(*this, "/"), options_(options) {}

Engine::~Engine() = default;

void Engine::AddRoute(std::string_view method, std::string pattern, HandlersChain handlers,
                      std::function<bool(const PathParams&)> answersOnLoop) {
  PrintRoute(method, pattern, handlers.size());
  std::string handlerName = std::string(method) + " " + pattern;
  auto tree = trees_.find(method);
  // A method's tree is created by its first route.
  if (tree == trees_.end()) tree = trees_.emplace(std::string(method), RouteTree()).first;
  tree->second.Add(pattern, RouteTree::Route{std::move(handlers), pattern, std::move(handlerName),
                                             std::move(answersOnLoop)});
}

bool Engine::AnswersOnLoop(std::string_view method, std::string_view rawPath) const {
  if (method != "GET" && method != "HEAD") return false;
  const auto& loopPaths = options_.loopPaths;
  if (std::find(loopPaths.begin(), loopPaths.end(), rawPath) != loopPaths.end()) return true;
  const auto tree = trees_.find(method);
  if (tree == trees_.end()) return false;
  PathParams params;
  // Routes are matched against the leniently decoded path, while loop paths are compared with the
  // raw path as sent.
  const RouteTree::Route* route = tree->second.Match(DecodePathLenient(rawPath), params);
  return route != nullptr && route->answersOnLoop && route->answersOnLoop(params);
}

Response Engine::Handle(Request request) const {
  Context c(std::move(request));
  try {
    Dispatch(c);
  } catch (...) {
    Response bare;
    bare.status = 500;
    return bare;
  }
  return c.TakeResponse();
}

void Engine::Dispatch(Context& c) const {
  const auto tree = trees_.find(c.Method());
  if (tree != trees_.end()) {
    PathParams params;
    if (const RouteTree::Route* route = tree->second.Match(c.Path(), params)) {
      c.Start(&route->handlers, route->pattern, std::move(params), route->handlerName);
      return;
    }
    if (RedirectTrailingSlash(c, tree->second)) return;
  }
  AnswerUnrouted(c, Middleware());
}

bool Engine::RedirectTrailingSlash(Context& c, const RouteTree& tree) const {
  const std::string& path = c.Path();
  const std::string& rawPath = c.Req().rawPath;
  // An empty path, the root, or a raw path not starting with "/" is never redirected.
  if (path.empty() || path == "/" || rawPath.empty() || rawPath.front() != '/') return false;
  std::string other;
  std::string rawOther;
  if (path.back() == '/') {
    // An encoded slash at the end ("%2F") is part of a name, not a trailing slash.
    if (rawPath.back() != '/') return false;
    other = path.substr(0, path.size() - 1);
    rawOther = rawPath.substr(0, rawPath.size() - 1);
  } else {
    // Example: "/users" misses, but a route for "/users/" exists, so the redirect target is
    // "/users/".
    other = path + "/";
    rawOther = rawPath + "/";
  }
  // Never answer with a scheme-relative target that would leave this host.
  if (rawOther.starts_with("//") || rawOther.starts_with("/\\")) return false;
  PathParams params;
  if (tree.Match(other, params) == nullptr) return false;
  if (!c.RawQuery().empty()) rawOther += "?" + c.RawQuery();
  // 301 for GET; 307 for the other methods, which tells clients to repeat the same method and
  // body.
  c.Redirect(c.Method() == "GET" ? 301 : 307, rawOther);
  return true;
}

fault::ErrorPtr Engine::Bind(const std::string& host, int port) {
  // The transport is created on the first Bind only; later calls bind through the same one.
  if (!transport_) {
    transport_ = std::make_unique<HttpTransport>(
        [this](Request request) { return Handle(std::move(request)); },
        [this](std::string_view method, std::string_view rawPath) {
          return AnswersOnLoop(method, rawPath);
        },
        options_);
  }
  return transport_->Bind(host, port);
}

fault::ErrorPtr Engine::ServeBound() {
  if (!transport_) return fault::NewPlain("the engine is not bound to a port");
  return transport_->Serve();
}

fault::ErrorPtr Engine::Run(std::string_view address) {
  // The last colon is used, so "[::1]:8080" splits before the port and the brackets are then
  // removed.
  const std::size_t colon = address.rfind(':');
  if (colon == std::string_view::npos)
    return fault::NewPlain("missing port in address " + std::string(address));
  std::string host(address.substr(0, colon));
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  // ":8032" binds every IPv4 interface.
  if (host.empty()) host = "0.0.0.0";
  const std::string_view portText = address.substr(colon + 1);
  int port = -1;
  // The end check and the range check reject text such as "80x", an empty port, or 70000.
  const auto [end, error] =
      std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (error != std::errc() || end != portText.data() + portText.size() || port < 0 ||
      port > 65535) {
    return fault::NewPlain("invalid port in address " + std::string(address));
  }
  if (auto failure = Bind(host, port)) return failure;
  return ServeBound();
}

void Engine::Stop() {
  if (transport_) transport_->Stop();
}

int Engine::BoundPort() const {
  return transport_ ? transport_->Port() : -1;
}

}  // namespace engine
