#pragma once

#include <memory>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/web_server/web_server.hpp"

namespace commands {

// "web": sets the server up and serves until it fails.
struct WebCommand {
  std::shared_ptr<web_server::WebServer> WebServer;

  fault::ErrorPtr Act(const ctx::Context& c) const;

  TAVORO_FIELDS(WebServer)
};

}  // namespace commands
