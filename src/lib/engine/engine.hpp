#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/fault/error_value.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/engine/request.hpp"
#include "src/lib/engine/response.hpp"
#include "src/lib/engine/route_tree.hpp"
#include "src/lib/engine/router_group.hpp"
#include "src/lib/engine/server_options.hpp"

namespace engine {

class HttpTransport;

// The HTTP engine: the root route group (its middleware is the global chain), the route table
// per method and the dispatch of one request. Set it up on one task (Use, groups, routes), then
// serve; afterwards it is only read, by any number of request tasks at once.
//
// Dispatch rules: a route of the request's method runs the global chain and its own handlers;
// a path that misses every route but matches with its trailing slash added or removed is
// redirected there (301 for GET, 307 otherwise, query kept); anything else, a route under
// another method included, runs the global chain and answers 404 "404 page not found". HEAD is
// answered only where a route for HEAD exists (the static mounts).
class Engine : public RouterGroup {
 public:
  explicit Engine(ServerOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one request through the engine without a socket. Never throws: a failure that no
  // middleware caught is answered with a bare 500.
  Response Handle(Request request) const;
  // Whether an event loop may answer this request itself: a GET or HEAD of one of the options'
  // loop paths (rawPath as sent), or of a route that allows it (a file a static mount keeps).
  bool AnswersOnLoop(std::string_view method, std::string_view rawPath) const;

  // Binds host:port (port 0: any free port); a failure comes back as an error value.
  fault::ErrorPtr Bind(const std::string& host, int port);
  // Serves on the bound socket until Stop; blocks.
  fault::ErrorPtr ServeBound();
  // Bind and serve "host:port" ("0.0.0.0:8032", ":8032"); blocks until Stop or failure.
  fault::ErrorPtr Run(std::string_view address);
  void Stop();
  // The bound port, -1 before Bind.
  int BoundPort() const;

 private:
  friend class RouterGroup;
  void AddRoute(std::string_view method, std::string pattern, HandlersChain handlers,
                std::function<bool(const PathParams&)> answersOnLoop = nullptr);
  void Dispatch(Context& c) const;
  bool RedirectTrailingSlash(Context& c, const RouteTree& tree) const;

  ServerOptions options_;
  std::map<std::string, RouteTree, std::less<>> trees_;
  std::unique_ptr<HttpTransport> transport_;
};

}  // namespace engine
