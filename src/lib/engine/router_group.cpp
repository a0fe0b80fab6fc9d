/*
 * Registers routes on an Engine under a path prefix. Each group holds the engine pointer, its base
 * path and a middleware chain. Group copies that chain into a new group. Handle and Static copy it
 * again into each route's own chain, with the final handler appended. Paths are combined by
 * JoinPaths before being handed to Engine::AddRoute.
 */
#include "src/lib/engine/router_group.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/static_files.hpp"

namespace engine {

std::string JoinPaths(std::string_view base, std::string_view relative) {
  // An empty relative path returns base as it stands, trailing slash included; only an empty base
  // becomes "/".
  if (relative.empty()) return base.empty() ? std::string("/") : std::string(base);
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  std::string joined(base);
  joined += '/';
  joined += relative;
  // A leading slash is added only when base lacked one: ("api", "x") gives "/api/x", and ("/api/",
  // "/v1") gives "/api/v1".
  if (joined.front() != '/') joined.insert(joined.begin(), '/');
  return joined;
}

RouterGroup::RouterGroup(Engine& engine, std::string basePath, HandlersChain handlers)
    : engine_(&engine), basePath_(std::move(basePath)), handlers_(std::move(handlers)) {}

RouterGroup& RouterGroup::Use(HandlerFunc middleware) {
  handlers_.push_back(std::move(middleware));
  return *this;
}

RouterGroup RouterGroup::Group(std::string_view relativePath) const {
  // The sub-group gets its own copy of handlers_, so calling Use on it leaves this group's chain
  // unchanged.
  return RouterGroup(*engine_, JoinPaths(basePath_, relativePath), handlers_);
}

RouterGroup RouterGroup::Group(std::string_view relativePath,
                               const HandlersChain& middleware) const {
  RouterGroup group = Group(relativePath);
  for (const HandlerFunc& handler : middleware) group.Use(handler);
  return group;
}

void RouterGroup::Handle(std::string_view method, std::string_view relativePath,
                         HandlerFunc handler) {
  // The chain is a copy, so appending the handler leaves the group's chain free for the next
  // route.
  HandlersChain chain = handlers_;
  chain.push_back(std::move(handler));
  engine_->AddRoute(method, JoinPaths(basePath_, relativePath), std::move(chain));
}

void RouterGroup::GET(std::string_view relativePath, HandlerFunc handler) {
  Handle("GET", relativePath, std::move(handler));
}
void RouterGroup::POST(std::string_view relativePath, HandlerFunc handler) {
  Handle("POST", relativePath, std::move(handler));
}
void RouterGroup::PUT(std::string_view relativePath, HandlerFunc handler) {
  Handle("PUT", relativePath, std::move(handler));
}
void RouterGroup::PATCH(std::string_view relativePath, HandlerFunc handler) {
  Handle("PATCH", relativePath, std::move(handler));
}
void RouterGroup::DELETE(std::string_view relativePath, HandlerFunc handler) {
  Handle("DELETE", relativePath, std::move(handler));
}

void RouterGroup::Static(std::string_view relativePath, std::string dir) {
  const std::string pattern = JoinPaths(JoinPaths(basePath_, relativePath), "*filepath");
  const ServerOptions& options = engine_->options_;
  std::shared_ptr<FileCache> cache;
  std::function<bool(const PathParams&)> answersOnLoop;
  // When staticCacheBytes is 0, no cache is made and answersOnLoop stays unset, so every request
  // to the mount goes to a worker.
  if (options.staticCacheBytes > 0) {
    cache = std::make_shared<FileCache>(options.staticCacheBytes, options.staticCacheFileBytes,
                                        std::chrono::milliseconds(options.staticCacheTrustMs));
    // The group's middleware runs on the loop too: a mount's middleware must not wait either.
    answersOnLoop = [cache](const PathParams& params) {
      for (const auto& [name, value] : params) {
        // A loop may take the request only when the cache already holds a recent copy of that
        // file; if no filepath parameter is present, it answers false.
        if (name == "filepath") return cache->Recent(value) != nullptr;
      }
      return false;
    };
  }
  // The GET and HEAD routes below share this one handler and the cache it holds.
  const HandlerFunc files = StaticFileHandler(std::move(dir), cache);
  for (const std::string_view method : {"GET", "HEAD"}) {
    HandlersChain chain = handlers_;
    chain.push_back(files);
    engine_->AddRoute(method, pattern, std::move(chain), answersOnLoop);
  }
}

}  // namespace engine
