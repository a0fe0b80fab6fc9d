#pragma once

#include <memory>

#include "ornavo/fault/ErrorValue.hpp"
#include "src/lib/ctx/Context.hpp"
#include "src/lib/reflect/Fields.hpp"
#include "src/lib/web_server/WebServer.hpp"

namespace commands {

// "web": sets the server up and serves until it fails.
struct WebCommand {
  std::shared_ptr<web_server::WebServer> WebServer;

  fault::ErrorPtr Act(const ctx::Context& c) const;

  TAVORO_FIELDS(WebServer)
};

}  // namespace commands
