#include "src/lib/web_server/web_server.hpp"

#include <charconv>
#include <optional>

#include "base/fault/plain_error.hpp"
#include "src/lib/error/error.hpp"

namespace web_server {
namespace {

constexpr const char* kHost = "0.0.0.0";

std::optional<int> parsePort(const std::string& text) {
  int port = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
    return std::nullopt;
  }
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
  Logger->Info(c, "Starting web server on " + Data.Port);
  if (Config->IsDevEnv()) DevTool->RunDebugWsServer(c);
  const std::string address = std::string(kHost) + ":" + Data.Port;
  fault::ErrorPtr failure;
  if (auto port = parsePort(Data.Port); !port) {
    failure = fault::NewPlain("listen tcp: address " + address + ": invalid port");
  } else if (!(failure = Data.Router->Bind(kHost, *port))) {
    failure = Data.Router->ServeBound();
  }
  if (!failure) return nullptr;
  return erro::W("cannot run web router", failure)->KV("port", Data.Port);
}

void WebServer::Stop() {
  if (Data.Router) Data.Router->Stop();
}

}  // namespace web_server
