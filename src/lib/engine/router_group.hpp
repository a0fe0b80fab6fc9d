#pragma once

#include <string>
#include <string_view>

#include "src/lib/engine/handler_func.hpp"

namespace engine {

class Engine;

// Routes under a common path prefix with middleware of their own. A route takes the group's
// middleware as it stands when the route is added, so add middleware first, then routes.
class RouterGroup {
 public:
  RouterGroup(Engine& engine, std::string basePath, HandlersChain handlers = {});

  RouterGroup& Use(HandlerFunc middleware);
  // A sub-group: its prefix is joined to this one and it starts with this group's middleware.
  RouterGroup Group(std::string_view relativePath) const;
  // The same with middleware of its own after this group's.
  RouterGroup Group(std::string_view relativePath, const HandlersChain& middleware) const;

  void Handle(std::string_view method, std::string_view relativePath, HandlerFunc handler);
  void GET(std::string_view relativePath, HandlerFunc handler);
  void POST(std::string_view relativePath, HandlerFunc handler);
  void PUT(std::string_view relativePath, HandlerFunc handler);
  void PATCH(std::string_view relativePath, HandlerFunc handler);
  void DELETE(std::string_view relativePath, HandlerFunc handler);
  // Serves the files below dir for GET and HEAD at every path under relativePath. Paths that
  // would leave dir, directories and missing files answer 404. Small files are kept in memory
  // (ServerOptions::staticCacheBytes) and answered by the event loops: the group's middleware
  // must then never wait.
  void Static(std::string_view relativePath, std::string dir);

  const HandlersChain& Middleware() const { return handlers_; }

 private:
  Engine* engine_;
  std::string basePath_;
  HandlersChain handlers_;
};

// base and relative joined with one "/" between them; a trailing "/" of relative is kept.
std::string JoinPaths(std::string_view base, std::string_view relative);

}  // namespace engine
