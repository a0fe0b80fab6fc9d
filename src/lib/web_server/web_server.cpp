#include "src/lib/web_server/web_server.hpp"

#include <optional>

#include "base/bytes/whole_number.hpp"
#include "base/fault/plain_error.hpp"
#include "src/lib/error/error.hpp"

namespace web_server {
namespace {

constexpr const char* kHost = "0.0.0.0";

std::optional<int> parsePort(const std::string& text) {
  const auto port = bytes::WholeNumber<int>(text);
  if (!port || *port < 0 || *port > 65535) return std::nullopt;
  return port;
}

}  // namespace

void WebServer::Setup(const ctx::Context& c) {
  Data.Router = RootRouter->Setup(c);
  setupHttpServer(c);
}

void WebServer::determinePort() {
  if (!Data.Port.empty()) return;
  std::string port = Config->GetEnvValue(ctx::Background(), "PORT");
  Data.Port = port.empty() ? "8032" : port;
}

// The engine carries its own HTTP server; only the address is decided here, and the server
// keeps its defaults for everything else.
void WebServer::setupHttpServer(const ctx::Context&) {
  determinePort();
}

fault::ErrorPtr WebServer::ListenAndServe(const ctx::Context& c) {
  const std::optional<int> port = parsePort(Data.Port);
  fault::ErrorPtr failure;
  if (port == 0) {
    // Port 0 asks the system for a free port: it is bound first, so that the start line names
    // the port given, and whoever started the server learns it from there.
    failure = Data.Router->Bind(kHost, 0);
    if (!failure) start(c, std::to_string(Data.Router->BoundPort()));
  } else {
    start(c, Data.Port);
    failure = port ? Data.Router->Bind(kHost, *port)
                   : fault::NewPlain("listen tcp: address " + std::string(kHost) + ":" + Data.Port +
                                     ": invalid port");
  }
  if (!failure) failure = Data.Router->ServeBound();
  if (!failure) return nullptr;
  return erro::W("cannot run web router", failure)->KV("port", Data.Port);
}

void WebServer::start(const ctx::Context& c, const std::string& port) {
  Logger->Info(c, "Starting web server on " + port);
  if (Config->IsDevEnv()) DevTool->RunDebugWsServer(c);
}

void WebServer::Stop() {
  if (Data.Router) Data.Router->Stop();
}

}  // namespace web_server
