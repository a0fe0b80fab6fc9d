// A bare cpp-httplib server answering GET /ping with the same bytes, thread count, socket
// options and keep-alive bounds as the engine, as the baseline of bench/ping_wrk.sh.
// Usage: bare_ping_tool PORT [THREADS]
#include <httplib.h>

#include <cstdlib>
#include <iostream>

#include "src/lib/engine/server_options.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bare_ping_tool PORT [THREADS]\n";
    return 2;
  }
  engine::ServerOptions options;
  if (argc > 2) options.threads = static_cast<std::size_t>(std::atoi(argv[2]));
  httplib::Server server;
  server.set_socket_options(engine::ApplySocketOptions);
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(options.keepAliveMaxCount);
  server.set_keep_alive_timeout(options.keepAliveTimeoutSeconds);
  const std::size_t threads = options.threads;
  // The library owns and deletes the queue.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"message":"pong"})", "application/json; charset=utf-8");
  });
  if (!server.listen("127.0.0.1", std::atoi(argv[1]))) {
    std::cerr << "cannot listen on port " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
