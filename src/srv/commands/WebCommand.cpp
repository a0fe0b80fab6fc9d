#include "src/srv/commands/WebCommand.hpp"

namespace commands {

// Setup runs first, so the server is configured before it listens.
fault::ErrorPtr WebCommand::Act(const ctx::Context& c) const {
  WebServer->Setup(c);
  return WebServer->ListenAndServe(c);
}

}  // namespace commands
