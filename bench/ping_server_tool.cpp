// Serves GET /ping through the engine behind a few pass-through middlewares, for
// bench/ping_wrk.sh. Usage: ping_server_tool PORT [THREADS]
#include <cstdlib>
#include <iostream>
#include <string>

#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/mode.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: ping_server_tool PORT [THREADS]\n";
    return 2;
  }
  engine::SetMode(engine::Mode::Release);
  engine::ServerOptions options;
  if (argc > 2) options.threads = static_cast<std::size_t>(std::atoi(argv[2]));
  // The idle-connection run holds 10,000 connections besides wrk's own.
  options.maxConnections = 20'000;
  engine::Engine e(options);
  for (int i = 0; i < 4; ++i) {
    e.Use([](engine::Context& c) { c.Next(); });
  }
  e.Use([](engine::Context& c) {
    c.Set("uid", std::string("00000000-0000-4000-8000-000000000000"));
    c.Next();
  });
  e.GET("/ping", [](engine::Context& c) { c.JSON(200, R"({"message":"pong"})"); });
  if (auto failure = e.Run("127.0.0.1:" + std::string(argv[1]))) {
    std::cerr << failure->Error() << "\n";
    return 1;
  }
  return 0;
}
