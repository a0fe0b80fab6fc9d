#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/engine/values.hpp"

namespace dev_tool {

// One exchange with the debug server as its handlers see it.
struct DebugExchange {
  std::string Method;
  std::string Path;
  engine::Values Query;
};

// A handler's answer: a status and header fields, never a body.
struct DebugAnswer {
  int Status = 200;
  std::vector<std::pair<std::string, std::string>> Headers = {};
};

// The small HTTP server of the development environment: "/sse", a stream of server-sent events
// (a greeting, then a heartbeat per period until the client goes), and "/open-gix", answered by
// a handler; every other path is a 404. A handler that raises ends its exchange without an
// answer. All exchanges run on the one task that calls Serve.
class DebugServer {
 public:
  using Handler = std::function<DebugAnswer(const DebugExchange&)>;

  DebugServer(Handler openGix, std::chrono::milliseconds heartbeat);
  ~DebugServer();
  DebugServer(const DebugServer&) = delete;
  DebugServer& operator=(const DebugServer&) = delete;

  // Listens on host:port; the failure comes back as an error value.
  fault::ErrorPtr Bind(const std::string& host, int port);
  // The port listened on, -1 before Bind.
  int BoundPort() const;
  // Serves until Stop; blocks.
  void Serve();
  // Ends Serve and every open exchange; callable from any task, also before Serve.
  void Stop();

  // Whether a TCP listener can be opened on host:port at this moment (it is closed at once).
  static bool IsFree(const std::string& host, int port);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dev_tool
