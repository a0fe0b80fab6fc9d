#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/fault/error_value.hpp"
#include "src/lib/engine/request.hpp"
#include "src/lib/engine/response.hpp"
#include "src/lib/engine/server_options.hpp"

namespace engine {

// The socket side of the engine: accepts connections, receives requests, hands each one whole
// to the handler and writes its answer back. Keeps the HTTP library out of every other header.
class HttpTransport {
 public:
  using RequestHandler = std::function<Response(Request)>;
  // Whether a request (method, path as sent) never waits in the handler, so that the event loop
  // that read it may run the handler itself instead of handing it to a worker.
  using LoopCheck = std::function<bool(std::string_view method, std::string_view rawPath)>;

  HttpTransport(RequestHandler handler, LoopCheck answersOnLoop, const ServerOptions& options);
  ~HttpTransport();
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  // Binds host:port (port 0 picks a free port); a failure comes back as an error value.
  fault::ErrorPtr Bind(const std::string& host, int port);
  // Serves on the bound socket until Stop; blocks.
  fault::ErrorPtr Serve();
  void Stop();
  int Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
