#include "src/srv/commands/web_command.hpp"

namespace commands {

// ListenAndServe's error is the command's only result; Setup comes first.
fault::ErrorPtr WebCommand::Act(const ctx::Context& c) const {
  WebServer->Setup(c);
  return WebServer->ListenAndServe(c);
}

}  // namespace commands
