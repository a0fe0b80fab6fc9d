#include "src/lib/engine/http_transport.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <httplib.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "base/fault/plain_error.hpp"

namespace engine {

namespace {

// Entries the HTTP library adds to the request headers that no client sent.
constexpr std::array<std::string_view, 4> kPseudoHeaders{"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                                         "LOCAL_PORT"};

bool IsPseudoHeader(std::string_view name) {
  for (const std::string_view pseudo : kPseudoHeaders) {
    if (Headers::SameName(name, pseudo)) return true;
  }
  return false;
}

Request FromLibrary(const httplib::Request& in) {
  Request out;
  out.method = in.method;
  out.target = in.target;
  const std::size_t question = in.target.find('?');
  out.rawPath = in.target.substr(0, question);
  if (question != std::string::npos) out.rawQuery = in.target.substr(question + 1);
  out.path = in.path;
  for (const auto& [name, value] : in.headers) {
    if (!IsPseudoHeader(name)) out.headers.Add(name, value);
  }
  out.body = in.body;
  out.remoteAddr = in.remote_addr;
  out.remotePort = in.remote_port;
  for (const auto& [name, part] : in.files) {
    out.parts.push_back(FormPart{part.name, part.filename, part.content_type, part.content});
  }
  return out;
}

void ToLibrary(Response&& in, const httplib::Request& req, httplib::Response& out) {
  // The library cuts a 200 answer down to the requested ranges on its own; leaving the status
  // unset lets it answer 206 (or 416) as it should, instead of partial content under a 200.
  out.status = (in.status == 200 && !req.ranges.empty()) ? -1 : in.status;
  for (auto& [name, value] : in.headers.Entries()) out.headers.emplace(name, value);
  out.body = std::move(in.body);
}

}  // namespace

void ApplySocketOptions(int socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

struct HttpTransport::Impl {
  httplib::Server server;
  std::atomic<int> port{-1};
};

HttpTransport::HttpTransport(RequestHandler handler, const ServerOptions& options)
    : impl_(std::make_unique<Impl>()) {
  httplib::Server& server = impl_->server;
  server.set_socket_options(ApplySocketOptions);
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(options.keepAliveMaxCount);
  server.set_keep_alive_timeout(options.keepAliveTimeoutSeconds);
  server.set_payload_max_length(options.maxBodyBytes);
  const std::size_t threads = options.threads;
  // The library takes ownership of the queue it is given and deletes it itself.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // Anything that escapes the engine's own dispatch gets a bare 500 and never its message.
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res = httplib::Response();
        res.status = 500;
      });
  // "[\s\S]" rather than "." so that decoded line breaks in a path still reach the engine.
  const std::string everything = R"([\s\S]*)";
  auto serve = [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    ToLibrary(handler(FromLibrary(req)), req, res);
  };
  server.Get(everything, serve);
  server.Post(everything, serve);
  server.Put(everything, serve);
  server.Patch(everything, serve);
  server.Delete(everything, serve);
  server.Options(everything, serve);
}

HttpTransport::~HttpTransport() {
  Stop();
}

fault::ErrorPtr HttpTransport::Bind(const std::string& host, int port) {
  errno = 0;
  if (port == 0) {
    const int bound = impl_->server.bind_to_any_port(host);
    if (bound > 0) {
      impl_->port = bound;
      return nullptr;
    }
  } else if (impl_->server.bind_to_port(host, port)) {
    impl_->port = port;
    return nullptr;
  }
  const int error = errno;
  return fault::NewPlain("listen tcp " + host + ":" + std::to_string(port) + ": " +
                         (error != 0 ? std::strerror(error) : "cannot bind"));
}

fault::ErrorPtr HttpTransport::Serve() {
  if (impl_->server.listen_after_bind()) return nullptr;
  return fault::NewPlain("the server stopped serving with an error");
}

void HttpTransport::Stop() {
  impl_->server.stop();
}

int HttpTransport::Port() const {
  return impl_->port;
}

}  // namespace engine
