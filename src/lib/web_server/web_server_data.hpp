#pragma once

#include <memory>
#include <string>

#include "src/lib/engine/engine.hpp"

namespace web_server {

// The engine made by Setup, which is also the HTTP server that serves it, and the port it
// listens on (empty until Setup decides it).
struct WebServerData {
  std::shared_ptr<engine::Engine> Router;
  std::string Port;
};

}  // namespace web_server
