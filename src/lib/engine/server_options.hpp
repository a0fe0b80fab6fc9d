#pragma once

#include <cstddef>

namespace engine {

// Connection handling of the socket server. Every open keep-alive connection holds one worker
// while it lives, so the pool is sized for many connections and keep-alive is bounded.
struct ServerOptions {
  std::size_t threads = 128;
  std::size_t keepAliveMaxCount = 100;
  int keepAliveTimeoutSeconds = 5;
  std::size_t maxBodyBytes = std::size_t{32} << 20;
};

// Socket options of every listening socket: SO_REUSEADDR (never SO_REUSEPORT, so a second
// process cannot bind a port that is in use) and TCP_NODELAY, which accepted sockets inherit.
void ApplySocketOptions(int socket);

}  // namespace engine
