#include "src/lib/engine/http_transport.hpp"

#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "ornavo/fault/plain_error.hpp"
#include "src/lib/engine/http_connection.hpp"

namespace engine {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// A failed accept (out of descriptors) is retried after this pause instead of at once.
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);

// Every open connection needs a descriptor: lift the soft limit to the hard one.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

void ApplySocketOptions(int socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

struct HttpTransport::Impl {
  ConnectionHost host;
  std::atomic<int> port{-1};
  // Declared after the host: pending work still holds connections that count themselves out
  // of it when the context is destroyed.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::steady_timer retry{io};

  void Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code ec,
                                                        tcp::socket socket) {
      if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (ec) {
        retry.expires_after(kAcceptRetry);
        retry.async_wait([this](boost::system::error_code) { Accept(); });
        return;
      }
      // Past the limit a connection is closed at once rather than left waiting in the backlog.
      if (host.open.load() < host.options.maxConnections) {
        std::make_shared<HttpConnection>(std::move(socket), host)->Start();
      }
      Accept();
    });
  }
};

HttpTransport::HttpTransport(RequestHandler handler, const ServerOptions& options)
    : impl_(std::make_unique<Impl>()) {
  impl_->host.handler = std::move(handler);
  impl_->host.options = options;
}

HttpTransport::~HttpTransport() {
  Stop();
}

fault::ErrorPtr HttpTransport::Bind(const std::string& host, int port) {
  boost::system::error_code ec;
  const auto address = asio::ip::make_address(host, ec);
  const std::string where = "listen tcp " + host + ":" + std::to_string(port) + ": ";
  if (ec) return fault::NewPlain(where + ec.message());
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
  tcp::acceptor& acceptor = impl_->acceptor;
  if (acceptor.open(endpoint.protocol(), ec)) return fault::NewPlain(where + ec.message());
  ApplySocketOptions(acceptor.native_handle());
  if (acceptor.bind(endpoint, ec) || acceptor.listen(asio::socket_base::max_listen_connections, ec)) {
    acceptor.close();
    return fault::NewPlain(where + ec.message());
  }
  impl_->port = acceptor.local_endpoint().port();
  return nullptr;
}

fault::ErrorPtr HttpTransport::Serve() {
  if (!impl_->acceptor.is_open()) return fault::NewPlain("the server is not bound to a port");
  RaiseDescriptorLimit();
  // Request bodies of up to a few MiB come and go; served from mapped pages they go back to
  // the system when freed instead of staying in the heap of whichever thread read them.
  ::mallopt(M_MMAP_THRESHOLD, 128 << 10);
  impl_->Accept();
  const std::size_t count = std::max<std::size_t>(1, impl_->host.options.threads);
  std::vector<std::thread> threads;
  threads.reserve(count - 1);
  for (std::size_t i = 1; i < count; ++i) threads.emplace_back([this] { impl_->io.run(); });
  impl_->io.run();
  for (std::thread& thread : threads) thread.join();
  return nullptr;
}

void HttpTransport::Stop() {
  asio::post(impl_->io, [impl = impl_.get()] {
    boost::system::error_code ec;
    impl->acceptor.close(ec);
    impl->retry.cancel();
  });
  impl_->io.stop();
}

int HttpTransport::Port() const {
  return impl_->port;
}

}  // namespace engine
