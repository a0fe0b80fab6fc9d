#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace logger::testing {

// Waiting for what a server says instead of sleeping: reads fd into seen until seen holds a
// whole line that contains needle, the writer closes, or nothing comes for a minute (a guard
// against a hang, far above any real wait). Whether the line came.
inline bool ReadUntilLine(int fd, std::string& seen, std::string_view needle) {
  auto done = [&] {
    const std::size_t at = seen.find(needle);
    return at != std::string::npos && seen.find('\n', at) != std::string::npos;
  };
  char buf[4096];
  while (!done()) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 60'000) <= 0) return false;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

// The text after needle up to the end of its line ("Started on :" in "Started on :41234\n"
// gives "41234"); empty when seen has no such line.
inline std::string AfterOnLine(const std::string& seen, std::string_view needle) {
  const std::size_t at = seen.find(needle);
  if (at == std::string::npos) return "";
  const std::size_t from = at + needle.size();
  const std::size_t end = seen.find('\n', from);
  return end == std::string::npos ? "" : seen.substr(from, end - from);
}

// Everything written to standard output (fd 1) while it lives goes into a pipe that the test
// reads, so a test can wait for a line another thread logs; the old output comes back after.
class StdoutTap {
 public:
  StdoutTap() {
    flush();
    int ends[2];
    if (::pipe(ends) != 0) std::abort();
    read_ = ends[0];
    saved_ = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
  }
  ~StdoutTap() {
    flush();
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    ::close(read_);
  }
  StdoutTap(const StdoutTap&) = delete;
  StdoutTap& operator=(const StdoutTap&) = delete;

  // Waits for a whole line holding needle; what was written so far.
  const std::string& WaitForLine(std::string_view needle) {
    ReadUntilLine(read_, seen_, needle);
    return seen_;
  }

 private:
  static void flush() {
    std::cout.flush();
    std::fflush(stdout);
  }

  int read_ = -1;
  int saved_ = -1;
  std::string seen_;
};

// Connects to 127.0.0.1:port, sends request and reads until a line holds needle: for streams
// that stay open, such as server-sent events. What was read.
inline std::string StreamUntilLine(int port, std::string_view request, std::string_view needle) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string seen;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(request.size())) {
    ReadUntilLine(fd, seen, needle);
  }
  ::close(fd);
  return seen;
}

}  // namespace logger::testing
