#include "src/lib/engine/http_transport.hpp"

#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "base/fault/plain_error.hpp"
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

// The cores this process may run on (taskset, a container's cpuset), which may be fewer than the
// machine has.
std::size_t UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
    return static_cast<std::size_t>(CPU_COUNT(&set));
  }
  return std::max(1u, std::thread::hardware_concurrency());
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
  // of it when the contexts are destroyed.
  std::vector<std::unique_ptr<asio::io_context>> ios;
  // One per loop, beside it in ios.
  std::vector<std::unique_ptr<LoopMailbox>> mailboxes;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::unique_ptr<asio::steady_timer> retry;
  std::size_t next = 0;

  explicit Impl(const ServerOptions& options) {
    host.options = options;
    const std::size_t cores = UsableCores();
    const std::size_t loops = options.loops > 0 ? options.loops : cores;
    const std::size_t readers =
        options.readWorkers > 0 ? options.readWorkers : std::max<std::size_t>(2, cores);
    // Before the workers and loops start, so that they share the arenas from their first
    // allocation on.
    ::mallopt(M_ARENA_MAX,
              static_cast<int>(options.mallocArenas > 0 ? options.mallocArenas
                                                        : loops + readers + options.writeWorkers));
    if (options.trimPeriodMs > 0) {
      host.trimmer = std::make_unique<MemoryTrimmer>(
          std::chrono::milliseconds(options.trimPeriodMs), options.trimBusyPeriods);
    }
    host.readers = std::make_unique<WorkerPool>(readers, options.queueDepth);
    host.writers =
        std::make_unique<WorkerPool>(options.writeWorkers, options.queueDepth, options.writeGroups);
    // One event loop per thread: a connection lives on one loop, so its socket never needs a
    // lock; its handlers run on the workers and hand their answers back to the loop.
    for (std::size_t i = 0; i < loops; ++i) {
      ios.push_back(std::make_unique<asio::io_context>(1));
      mailboxes.push_back(std::make_unique<LoopMailbox>(*ios.back()));
    }
    acceptor = std::make_unique<tcp::acceptor>(*ios.front());
    retry = std::make_unique<asio::steady_timer>(*ios.front());
  }
  ~Impl() {
    // The workers end first: their jobs hold connections whose sockets belong to the loops.
    host.readers.reset();
    host.writers.reset();
    for (auto& mailbox : mailboxes) mailbox->Clear();
    retry.reset();
    acceptor.reset();
    // Connections still queued go first, while every context still exists.
    for (auto& io : ios) io.reset();
  }

  void Accept() {
    const std::size_t loop = next++ % ios.size();
    asio::io_context& target = *ios[loop];
    acceptor->async_accept(
        target, [this, &target, loop](boost::system::error_code ec, tcp::socket socket) {
          if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
          if (ec) {
            retry->expires_after(kAcceptRetry);
            retry->async_wait([this](boost::system::error_code) { Accept(); });
            return;
          }
          // Past the limit a connection is closed at once rather than left waiting in the backlog.
          if (host.open.load() < host.options.maxConnections) {
            // Started on its own loop, which from now on is the only thread that touches its
            // socket.
            asio::post(target,
                       [connection = std::make_shared<HttpConnection>(
                            std::move(socket), host, *mailboxes[loop])] { connection->Start(); });
          }
          Accept();
        });
  }
};

HttpTransport::HttpTransport(RequestHandler handler, LoopCheck answersOnLoop,
                             const ServerOptions& options)
    : impl_(std::make_unique<Impl>(options)) {
  impl_->host.handler = std::move(handler);
  impl_->host.answersOnLoop = std::move(answersOnLoop);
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
  tcp::acceptor& acceptor = *impl_->acceptor;
  if (acceptor.open(endpoint.protocol(), ec)) return fault::NewPlain(where + ec.message());
  ApplySocketOptions(acceptor.native_handle());
  if (acceptor.bind(endpoint, ec) ||
      acceptor.listen(asio::socket_base::max_listen_connections, ec)) {
    acceptor.close();
    return fault::NewPlain(where + ec.message());
  }
  impl_->port = acceptor.local_endpoint().port();
  return nullptr;
}

fault::ErrorPtr HttpTransport::Serve() {
  if (!impl_->acceptor->is_open()) return fault::NewPlain("the server is not bound to a port");
  RaiseDescriptorLimit();
  // Request bodies of up to a few MiB come and go; served from mapped pages they go back to
  // the system when freed instead of staying in the heap of whichever thread read them.
  ::mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // Below that, a freed page or file body of some 100 KB lands on the top of its thread's heap;
  // trimmed back at once, it is faulted in again by the next request (and every trim flushes
  // the mappings of all threads). The heaps keep up to this much free at their top instead.
  ::mallopt(M_TRIM_THRESHOLD, 1 << 20);
  impl_->Accept();
  // A context without connections yet must keep running until Stop.
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
  for (auto& io : impl_->ios) busy.push_back(asio::make_work_guard(*io));
  std::vector<std::thread> threads;
  // The calling thread runs the first loop itself.
  for (std::size_t i = 1; i < impl_->ios.size(); ++i) {
    threads.emplace_back([&io = *impl_->ios[i]] { io.run(); });
  }
  impl_->ios.front()->run();
  for (std::thread& thread : threads) thread.join();
  return nullptr;
}

void HttpTransport::Stop() {
  for (auto& io : impl_->ios) io->stop();
}

int HttpTransport::Port() const {
  return impl_->port;
}

}  // namespace engine
