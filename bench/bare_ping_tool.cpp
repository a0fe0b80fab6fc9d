// A bare Boost.Beast server answering GET /ping with the same bytes, thread count and socket
// options as the engine, without the engine: the baseline of bench/ping_wrk.sh.
// Usage: bare_ping_tool PORT [THREADS]
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "src/lib/engine/server_options.hpp"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

namespace {

// The shared pointers held by pending handlers keep the connection alive. When a handler ends
// without starting another operation, the last reference goes and the stream closes with it.
class PingConnection : public std::enable_shared_from_this<PingConnection> {
 public:
  explicit PingConnection(tcp::socket socket) : stream_(std::move(socket)) {}

  void Read() {
    // Cleared so that headers from the previous keep-alive request do not carry over; buffer_ is
    // kept because it may already hold bytes of the next request.
    request_ = {};
    http::async_read(stream_, buffer_, request_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (!ec) self->Answer();
                     });
  }

 private:
  void Answer() {
    response_ = {};
    response_.version(request_.version());
    response_.keep_alive(request_.keep_alive());
    // Any other target gets a 404 with an empty body.
    if (request_.target() == "/ping") {
      response_.set(http::field::content_type, "application/json; charset=utf-8");
      response_.body() = R"({"message":"pong"})";
    } else {
      response_.result(http::status::not_found);
    }
    // Sets Content-Length, so the client can find the end of the response on a kept-alive
    // connection.
    response_.prepare_payload();
    http::async_write(stream_, response_,
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        // Without keep-alive, nothing holds the connection after this handler.
                        if (!ec && self->response_.keep_alive()) self->Read();
                      });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  http::response<http::string_body> response_;
};

// Connections are dealt out to the loops in turn, one loop per thread, as the engine does.
void Accept(tcp::acceptor& acceptor, std::vector<std::unique_ptr<asio::io_context>>& ios,
            std::size_t next) {
  asio::io_context& target = *ios[next % ios.size()];
  // The acceptor lives on the first loop, but the socket is bound to the target loop, and its read
  // is posted there. The lambda refers to acceptor and ios, which stay alive in main while the
  // loops run.
  acceptor.async_accept(target, [&, next](beast::error_code ec, tcp::socket socket) {
    if (!ec) {
      asio::post(target, [connection = std::make_shared<PingConnection>(std::move(socket))] {
        connection->Read();
      });
    }
    Accept(acceptor, ios, next + 1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bare_ping_tool PORT [THREADS]\n";
    return 2;
  }
  std::size_t loopCount = 64;
  // A zero or non-numeric count still gets one loop through the max below.
  if (argc > 2) loopCount = static_cast<std::size_t>(std::atoi(argv[2]));
  std::vector<std::unique_ptr<asio::io_context>> ios;
  for (std::size_t i = 0; i < std::max<std::size_t>(1, loopCount); ++i) {
    // The hint of 1 tells each context that only one thread runs it.
    ios.push_back(std::make_unique<asio::io_context>(1));
  }
  asio::io_context& io = *ios.front();
  tcp::acceptor acceptor(io);
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"),
                               static_cast<unsigned short>(std::atoi(argv[1])));
  beast::error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  engine::ApplySocketOptions(acceptor.native_handle());
  if (ec || acceptor.bind(endpoint, ec) || acceptor.listen(asio::socket_base::max_listen_connections, ec)) {
    std::cerr << "cannot listen on port " << argv[1] << ": " << ec.message() << "\n";
    return 1;
  }
  Accept(acceptor, ios, 0);
  // The guards stop run() from returning while a loop has no work, such as before its first
  // connection.
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
  for (auto& loop : ios) busy.push_back(asio::make_work_guard(*loop));
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < ios.size(); ++i) threads.emplace_back([&loop = *ios[i]] { loop.run(); });
  // The main thread runs the first loop, which also serves the acceptor.
  io.run();
  for (auto& thread : threads) thread.join();
  return 0;
}
