/*
 * Runs a cpp-httplib server on all interfaces. Setup decides the port and builds a server on which
 * every method and path answers 404. ListenAndServe checks the port, binds and then blocks while
 * serving. Any failure is wrapped as "cannot run web router" with the port attached. Setup must
 * come before ListenAndServe, which dereferences the server it stores, and Stop ends the serving.
 */
#include "src/lib/web_server/WebServer.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <httplib.h>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "ornavo/fault/PlainError.hpp"
#include "src/lib/error/Error.hpp"

namespace web_server {
namespace {

// Binds every IPv4 interface; also written into error texts as host:port.
constexpr const char* kHost = "0.0.0.0";

// A second process on a busy port must fail to listen, so the port is never shared
// (cpp-httplib's own options would also set SO_REUSEPORT).
void socketOptions(socket_t sock) {
  int yes = 1;
  // SO_REUSEADDR lets a restart bind while old connections linger in TIME_WAIT, and TCP_NODELAY
  // turns off Nagle batching of small writes.
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

void notFound(const httplib::Request&, httplib::Response& res) {
  res.status = 404;
  res.set_content("404 page not found", "text/plain; charset=utf-8");
}

// The whole text must be a decimal number from 0 to 65535: "8080" gives 8080, "80x" fails because
// parsing stops before the x, and "70000" is out of range.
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
  setupHttpServer(c);
}

void WebServer::determinePort() {
  // A port already set is kept. Otherwise the PORT variable is used, or 8032 when that is empty.
  if (!Data.Port.empty()) return;
  std::string port = Config->GetEnvValue(ctx::Background(), "PORT");
  Data.Port = port.empty() ? "8032" : port;
}

void WebServer::setupHttpServer(const ctx::Context&) {
  determinePort();
  auto server = std::make_shared<httplib::Server>();
  server->set_socket_options(socketOptions);
  server->set_tcp_nodelay(true);
  // Every route answers "not found" until the application's routes are mounted.
  const std::string any = ".*";
  server->Get(any, notFound);
  server->Post(any, notFound);
  server->Put(any, notFound);
  server->Patch(any, notFound);
  server->Delete(any, notFound);
  server->Options(any, notFound);
  Data.Server = std::move(server);
}

fault::ErrorPtr WebServer::ListenAndServe(const ctx::Context& c) {
  Logger->Info(c, "Starting web server on " + Data.Port);
  // In development the debug server is started before the listening socket is bound.
  if (Config->IsDevEnv()) DevTool->RunDebugWsServer(c);
  const std::string address = std::string(kHost) + ":" + Data.Port;
  fault::ErrorPtr failure;
  // Each stage runs only when the one before it succeeded, and only the first failure is kept.
  if (auto port = parsePort(Data.Port); !port) {
    failure = fault::NewPlain("listen tcp: address " + address + ": invalid port");
  } else if (!Data.Server->bind_to_port(kHost, *port)) {
    failure = fault::NewPlain("listen tcp " + address + ": bind: " + std::strerror(errno));
  } else if (!Data.Server->listen_after_bind()) {
    // listen_after_bind blocks for as long as the server is serving.
    failure = fault::NewPlain("serve tcp " + address + ": server stopped with a failure");
  }
  // No error is returned when every stage succeeded.
  if (!failure) return nullptr;
  return erro::W("cannot run web router", failure)->KV("port", Data.Port);
}

void WebServer::Stop() {
  // Does nothing before Setup has made a server.
  if (Data.Server) Data.Server->stop();
}

}  // namespace web_server
