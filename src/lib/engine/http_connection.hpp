#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "src/lib/engine/body_pool.hpp"
#include "src/lib/engine/loop_mailbox.hpp"
#include "src/lib/engine/memory_trimmer.hpp"
#include "src/lib/engine/request.hpp"
#include "src/lib/engine/response.hpp"
#include "src/lib/engine/server_options.hpp"
#include "src/lib/engine/worker_pool.hpp"

namespace engine {

// What every connection of one server shares: the handler, the limits, the count of open
// connections and the workers that run the handler.
struct ConnectionHost {
  std::function<Response(Request)> handler;
  // Whether the loop runs the handler itself for a request (method, path as sent); see
  // HttpTransport.
  std::function<bool(std::string_view, std::string_view)> answersOnLoop;
  ServerOptions options;
  std::atomic<std::size_t> open{0};
  std::unique_ptr<WorkerPool> readers;
  std::unique_ptr<WorkerPool> writers;
  // Counts the requests; none when the heap is never trimmed.
  std::unique_ptr<MemoryTrimmer> trimmer;
  // Bodies of sent answers, kept for the pages of the next ones: about as many as are written
  // at once.
  BodyPool bodies{64, std::size_t{4} << 20};
};

// One accepted socket: reads requests one after another (pipelined ones in order), hands each
// to a worker that runs the handler, and writes its answer back from its loop. While it waits
// for bytes or for its handler it holds no thread. A request that breaks a limit or the message
// rules is answered with its 4xx and the connection closes; one that finds no room with the
// workers is answered 503.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  // mailbox: the way back to the loop that owns socket.
  HttpConnection(boost::asio::ip::tcp::socket socket, ConnectionHost& host, LoopMailbox& mailbox);
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  void Start();

 private:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
  using Clock = std::chrono::steady_clock;

  void NextRequest();
  void ReadHead();
  void OnHeadBytes(boost::beast::error_code ec, std::size_t bytes);
  void ParseHead(std::size_t headSize);
  void ReadBody();
  void OnBody(boost::beast::error_code ec);
  void Answer();
  // Runs on a worker: the answer of the handler, or none for a malformed multipart body.
  std::optional<Response> Handle(
      boost::beast::http::request<boost::beast::http::string_body> message) const;
  void Write(Response response, bool keepAlive, bool head);
  void Fail(int status);
  void Close();
  // What is pending on the socket at deadline (a read, a write) is cancelled and timedOut_ set.
  void SetDeadline(Clock::time_point deadline);
  void Drain();
  void DrainSome();

  boost::asio::ip::tcp::socket stream_;
  ConnectionHost& host_;
  LoopMailbox& mailbox_;
  boost::asio::steady_timer deadline_;
  Clock::time_point due_;
  bool waiting_ = false;
  bool timedOut_ = false;
  std::uint64_t generation_ = 0;
  boost::beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  std::size_t scanned_ = 0;
  bool firstRequest_ = true;
  Clock::time_point headDeadline_;
  std::string remoteAddr_;
  int remotePort_ = 0;
  unsigned version_ = 11;
  std::size_t drained_ = 0;
};

}  // namespace engine
