#pragma once

#include <memory>
#include <string>

#include "base/fault/error_value.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"
#include "src/lib/web_server/web_server_data.hpp"

namespace web_server {

// Serves HTTP on all interfaces at PORT (default 8032; 0 for any free port, named in the start
// line).
struct WebServer {
  std::shared_ptr<router::RootRouter> RootRouter;
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<dev_tool::DevTool> DevTool;
  std::shared_ptr<logger::Logger> Logger;
  WebServerData Data;

  void Setup(const ctx::Context& c);
  // Serves until the server fails: "cannot run web router" (detail "port") over the
  // listening failure, or nothing when serving ends cleanly.
  fault::ErrorPtr ListenAndServe(const ctx::Context& c);
  // Stops a running ListenAndServe (tests and shutdown).
  void Stop();

  std::string GetPort() const { return Data.Port; }
  void SetPort(std::string port) { Data.Port = std::move(port); }

  TAVORO_FIELDS(RootRouter, Config, DevTool, Logger, Data)

 private:
  void determinePort();
  void setupHttpServer(const ctx::Context& c);
  // The start line in the log, then the debug server in the development environment.
  void start(const ctx::Context& c, const std::string& port);
};

}  // namespace web_server
