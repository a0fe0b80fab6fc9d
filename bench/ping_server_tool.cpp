// Serves GET /ping and GET /auth/refresh_token through the engine behind a few pass-through
// middlewares, for bench/ping_wrk.sh. The token endpoint signs with a key drawn at start; the
// first line written to standard output is "token " and a valid token for the cookie.
// Usage: ping_server_tool PORT [THREADS]
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/middlewares/jwt_auth.hpp"
#include "src/lib/middlewares/jwt_codec.hpp"
#include "src/lib/time/time_ipl.hpp"

namespace {

std::string randomKey() {
  std::random_device device;
  std::string key(32, '\0');
  for (char& ch : key) ch = static_cast<char>(device());
  return key;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: ping_server_tool PORT [LOOPS]\n";
    return 2;
  }
  engine::SetMode(engine::Mode::Release);
  engine::ServerOptions options;
  if (argc > 2) options.loops = static_cast<std::size_t>(std::atoi(argv[2]));
  // The idle-connection run holds 10,000 connections besides wrk's own.
  options.maxConnections = 20'000;
  // As the application does: the health check never waits on anything.
  options.loopPaths = {"/ping"};

  middlewares::JwtSettings settings;
  settings.Key = randomKey();
  settings.Clock = std::make_shared<const clocks::TimeIpl>();
  settings.Password = [](const ctx::Context&) { return std::string(); };
  const middlewares::JwtAuth auth(settings);
  const std::int64_t now = settings.Clock->Now().Unix();
  const auto token = middlewares::JwtCodec(settings.Key)
                         .Sign({{"id", "qorlu"}, {"orig_iat", now}, {"exp", now + 3600}});
  std::cout << "token " << token.value_or("") << std::endl;

  engine::Engine e(options);
  for (int i = 0; i < 4; ++i) {
    e.Use([](engine::Context& c) { c.Next(); });
  }
  e.Use([](engine::Context& c) {
    c.Set("uid", std::string("00000000-0000-4000-8000-000000000000"));
    c.Next();
  });
  e.GET("/ping", [](engine::Context& c) { c.JSON(200, R"({"message":"pong"})"); });
  e.GET("/auth/refresh_token", [&auth](engine::Context& c) { auth.RefreshHandler(c); });
  if (auto failure = e.Run("127.0.0.1:" + std::string(argv[1]))) {
    std::cerr << failure->Error() << "\n";
    return 1;
  }
  return 0;
}
