#pragma once

#include <cstddef>

namespace engine {

// Connection handling of the socket server. Connections wait for bytes without holding a
// thread. Each thread runs one event loop that reads, handles and writes the requests of the
// connections given to it; handlers may block (database, files), so there are many more
// threads than cores, and a blocking handler holds up only the connections of its own loop.
struct ServerOptions {
  std::size_t threads = 64;
  // Request line and header fields together, and the number of header lines.
  std::size_t maxHeadBytes = std::size_t{16} << 10;
  std::size_t maxHeaderLines = 100;
  // Decoded body size: any body, and a multipart/form-data body (uploads).
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  std::size_t maxMultipartBytes = std::size_t{32} << 20;
  // The whole header block must arrive within this time, once its first byte has come.
  int headerSeconds = 10;
  // Each read of a body must bring bytes within this time.
  int bodyReadSeconds = 10;
  // A keep-alive connection may wait this long for its next request.
  int keepAliveTimeoutSeconds = 60;
  std::size_t maxConnections = 10'000;
};

// Socket options of every listening socket: SO_REUSEADDR (never SO_REUSEPORT, so a second
// process cannot bind a port that is in use) and TCP_NODELAY, which accepted sockets inherit.
void ApplySocketOptions(int socket);

}  // namespace engine
