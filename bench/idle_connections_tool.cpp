// Opens N keep-alive connections to 127.0.0.1:PORT, asks GET /ping once on each so that the
// server sees a finished request, and then holds them all idle until killed.
// Usage: idle_connections_tool PORT N
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int OpenOne(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  static const std::string request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  char answer[512];
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::write(fd, request.data(), request.size()) != static_cast<ssize_t>(request.size()) ||
      ::read(fd, answer, sizeof answer) <= 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: idle_connections_tool PORT N\n");
    return 2;
  }
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  const int port = std::atoi(argv[1]);
  const int wanted = std::atoi(argv[2]);
  std::vector<int> held;
  for (int i = 0; i < wanted; ++i) {
    const int fd = OpenOne(port);
    if (fd < 0) {
      std::fprintf(stderr, "connection %d failed: %s\n", i, std::strerror(errno));
      return 1;
    }
    held.push_back(fd);
  }
  std::printf("holding %zu idle connections\n", held.size());
  std::fflush(stdout);
  for (;;) ::pause();
}
