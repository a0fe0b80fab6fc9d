/*
 * Serves a small HTTP debug endpoint on a single-threaded io_context. Bind opens and listens, and
 * Serve spawns the accept loop and runs the context on the calling thread until Stop. Each
 * accepted socket gets its own coroutine that reads requests one after another. /open-gix passes
 * the method, path and query to the handler and writes back its status and headers. /sse turns the
 * socket into a chunked event stream with heartbeats, and any other path gets a 404. IsFree tests
 * a port by binding a throwaway server.
 */
#include "src/lib/dev_tool/debug_server.hpp"

#include <array>
#include <optional>
#include <string_view>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "base/fault/plain_error.hpp"
#include "src/lib/engine/url_encoding.hpp"

namespace dev_tool {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;

namespace {

// Every awaited operation returns an (error, result) tuple instead of throwing, so failures are
// checked as values.
constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

std::optional<tcp::endpoint> endpointOf(const std::string& host, int port) {
  // Out-of-range ports are rejected before the narrowing cast below. For example, 70000 would
  // otherwise wrap to another port.
  if (port < 0 || port > 65535) return std::nullopt;
  beast::error_code ec;
  // The host must be a literal address, since names are not resolved.
  const auto address = asio::ip::make_address(host, ec);
  if (ec) return std::nullopt;
  return tcp::endpoint(address, static_cast<unsigned short>(port));
}

DebugExchange exchangeOf(const http::request<http::string_body>& request) {
  DebugExchange exchange;
  exchange.Method = std::string(request.method_string());
  const std::string_view target = request.target();
  const std::size_t mark = target.find('?');
  exchange.Path = std::string(target.substr(0, mark));
  // The path stops at the first '?', and only the rest is parsed as the query. For example,
  // "/open-gix?a=1" gives the path "/open-gix".
  if (mark != std::string_view::npos) engine::ParseUrlEncoded(target.substr(mark + 1), exchange.Query);
  return exchange;
}

}  // namespace

struct DebugServer::Impl {
  Handler openGix;
  std::chrono::milliseconds heartbeat;
  // The concurrency hint of 1 matches the single thread that Serve runs the context on.
  asio::io_context io{1};
  tcp::acceptor acceptor{io};

  asio::awaitable<void> accept() {
    for (;;) {
      auto [ec, socket] = co_await acceptor.async_accept(kTuple);
      // Any accept error ends the loop, after which no more connections are accepted.
      if (ec) co_return;
      // Each session runs detached, so a slow client does not hold up accepting others.
      asio::co_spawn(io, session(std::move(socket)), asio::detached);
    }
  }

  asio::awaitable<void> session(tcp::socket socket) {
    // The buffer is kept across requests, so bytes read past one request are used for the next.
    beast::flat_buffer buffer;
    for (;;) {
      http::request<http::string_body> request;
      auto [ec, read] = co_await http::async_read(socket, buffer, request, kTuple);
      if (ec) co_return;
      const DebugExchange exchange = exchangeOf(request);
      if (exchange.Path == "/sse") {
        // The stream takes over the socket, and the session ends when the stream does.
        co_await stream(socket, request.version());
        co_return;
      }
      http::response<http::string_body> response{http::status::not_found, request.version()};
      if (exchange.Path == "/open-gix") {
        DebugAnswer answer;
        try {
          // The handler runs synchronously on the io thread, so a slow handler delays every other
          // session. Only its Status and Headers are used.
          answer = openGix(exchange);
        } catch (...) {
          // The exchange ends without an answer; the server goes on.
          co_return;
        }
        // The answer's status replaces the not_found default.
        response.result(static_cast<unsigned>(answer.Status));
        for (const auto& [name, value] : answer.Headers) response.set(name, value);
      } else {
        response.set(http::field::content_type, "text/plain; charset=utf-8");
        response.body() = "404 page not found\n";
      }
      response.keep_alive(request.keep_alive());
      // Sets the body length from the body, which stays empty for /open-gix answers.
      response.prepare_payload();
      auto [written, size] = co_await http::async_write(socket, response, kTuple);
      // A failed write, or a client that did not ask for keep-alive, ends the session and closes
      // the socket.
      if (written || !request.keep_alive()) co_return;
    }
  }

  // The event stream: the greeting, then a heartbeat per period until the client closes its
  // side (or the server stops). Failed writes are ignored: only the client's leaving ends it.
  asio::awaitable<void> stream(tcp::socket& socket, unsigned version) {
    http::response<http::empty_body> head{http::status::ok, version};
    head.set(http::field::content_type, "text/event-stream");
    head.set(http::field::cache_control, "no-cache");
    head.set(http::field::connection, "keep-alive");
    head.set(http::field::access_control_allow_origin, "*");
    head.chunked(true);
    http::response_serializer<http::empty_body> serializer{head};
    co_await http::async_write_header(socket, serializer, kTuple);
    co_await send(socket, "data: Debug server connected\n\n");
    asio::steady_timer ticker(io);
    // Each deadline is advanced from the previous one, not from now. Reads that wake the loop
    // therefore do not shift the heartbeat.
    auto next = std::chrono::steady_clock::now() + heartbeat;
    std::array<char, 512> scratch{};
    for (;;) {
      ticker.expires_at(next);
      // Whichever operation finishes first cancels the other. Keeping a read pending lets the
      // client closing its side (eof) be seen at once.
      auto done = co_await (ticker.async_wait(kTuple) ||
                            socket.async_read_some(asio::buffer(scratch), kTuple));
      if (done.index() == 1) {
        // A read error, such as eof, ends the stream. Any data the client sends is discarded, and
        // the wait resumes with the same deadline.
        if (std::get<0>(std::get<1>(done))) co_return;
        continue;
      }
      next += heartbeat;
      co_await send(socket, "data: heartbeat\n\n");
    }
  }

  // Each event is sent as one HTTP chunk. The text must outlive the write, which holds for the
  // literals passed here.
  static asio::awaitable<void> send(tcp::socket& socket, std::string_view text) {
    co_await asio::async_write(socket, http::make_chunk(asio::buffer(text.data(), text.size())),
                               kTuple);
  }
};

DebugServer::DebugServer(Handler openGix, std::chrono::milliseconds heartbeat)
    : impl_(std::make_unique<Impl>()) {
  impl_->openGix = std::move(openGix);
  impl_->heartbeat = heartbeat;
}

DebugServer::~DebugServer() { Stop(); }

fault::ErrorPtr DebugServer::Bind(const std::string& host, int port) {
  const auto endpoint = endpointOf(host, port);
  if (!endpoint) return fault::NewPlain("invalid address " + host + ":" + std::to_string(port));
  beast::error_code ec;
  auto& acceptor = impl_->acceptor;
  acceptor.open(endpoint->protocol(), ec);
  // reuse_address lets a restarted server bind the port again while old connections linger.
  if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(*endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (!ec) return nullptr;
  beast::error_code ignored;
  // The acceptor is closed on failure, so BoundPort reports -1 and Bind can be tried again.
  acceptor.close(ignored);
  return fault::NewPlain("listen tcp " + host + ":" + std::to_string(port) + ": " + ec.message());
}

int DebugServer::BoundPort() const {
  beast::error_code ec;
  if (!impl_->acceptor.is_open()) return -1;
  // This gives the port actually chosen when Bind was called with port 0.
  const auto local = impl_->acceptor.local_endpoint(ec);
  return ec ? -1 : local.port();
}

void DebugServer::Serve() {
  asio::co_spawn(impl_->io, impl_->accept(), asio::detached);
  // Blocks the calling thread until Stop is called or the context runs out of work.
  impl_->io.run();
}

void DebugServer::Stop() { impl_->io.stop(); }

bool DebugServer::IsFree(const std::string& host, int port) {
  // The probe has no handler and is never served. Its destructor stops it, and its acceptor is
  // closed with it, which frees the port again.
  DebugServer probe(nullptr, std::chrono::milliseconds(0));
  return probe.Bind(host, port) == nullptr;
}

}  // namespace dev_tool
