#pragma once

#include <memory>

#include "src/lib/config/Config.hpp"
#include "src/lib/ctx/Context.hpp"
#include "src/lib/logger/Logger.hpp"
#include "src/lib/reflect/Fields.hpp"

namespace dev_tool {

// The development record service.
struct DevTool {
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<logger::Logger> Logger;

  // Starts the debug server on a task of its own in the development environment.
  void RunDebugWsServer(const ctx::Context& c) const;

  TAVORO_FIELDS(Config, Logger)
};

}  // namespace dev_tool
