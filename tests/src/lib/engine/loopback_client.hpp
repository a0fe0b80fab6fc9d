#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/engine/headers.hpp"

namespace engine::testing {

// A plain TCP client on 127.0.0.1 that writes exactly the bytes it is given, so tests can send
// what no well-behaved HTTP client would.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~LoopbackSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  bool Connected() const { return connected_; }

  // False once the peer no longer takes bytes.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // Sends pieces of bytes, never blocking, until total bytes went out, an answer is waiting or
  // the peer stops taking them: what a client that reads while it writes sees.
  void SendUntilAnswered(std::string_view piece, std::size_t total) {
    std::size_t sent = 0;
    std::size_t at = 0;
    while (sent < total) {
      pollfd p{fd_, POLLIN | POLLOUT, 0};
      if (::poll(&p, 1, 5000) <= 0 || (p.revents & (POLLIN | POLLERR | POLLHUP)) != 0) return;
      const ssize_t n = ::send(fd_, piece.data() + at, piece.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno != EAGAIN) return;
      if (n <= 0) continue;
      sent += static_cast<std::size_t>(n);
      at = (at + static_cast<std::size_t>(n)) % piece.size();
    }
  }

  // Whether bytes (or the close) are waiting to be read within wait.
  bool Readable(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
  }

  // Everything up to the peer's close; stops early (closed stays false) when nothing comes
  // within wait.
  std::string ReadToClose(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    std::string out;
    char buf[16384];
    closed_ = false;
    while (Readable(wait)) {
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Whether the last ReadToClose ended at the peer's close.
  bool Closed() const { return closed_; }

  // Reads until text holds n answers (by their Content-Length) or wait passes.
  std::string ReadAnswers(std::size_t n, std::chrono::milliseconds wait = std::chrono::seconds(5));

 private:
  int fd_;
  bool connected_ = false;
  bool closed_ = false;
};

// One HTTP answer read back from raw bytes.
struct Reply {
  int status = 0;
  Headers headers;
  std::string body;
};

// The answers in raw, one after another, each body read by its Content-Length; the last one's
// body may be cut short.
inline std::vector<Reply> ParseReplies(std::string_view raw) {
  std::vector<Reply> out;
  while (raw.starts_with("HTTP/1.")) {
    const std::size_t headEnd = raw.find("\r\n\r\n");
    if (headEnd == std::string_view::npos || raw.size() < 12) break;
    Reply reply;
    reply.status = std::atoi(std::string(raw.substr(9, 3)).c_str());
    std::string_view head = raw.substr(0, headEnd);
    head.remove_prefix(std::min(head.size(), head.find("\r\n") + 2));
    while (!head.empty()) {
      const std::size_t end = head.find("\r\n");
      const std::string_view line = head.substr(0, end);
      const std::size_t colon = line.find(':');
      std::string_view value = line.substr(colon + 1);
      while (value.starts_with(' ')) value.remove_prefix(1);
      reply.headers.Add(std::string(line.substr(0, colon)), std::string(value));
      head.remove_prefix(end == std::string_view::npos ? head.size() : end + 2);
    }
    raw.remove_prefix(headEnd + 4);
    const std::size_t length =
        std::min<std::size_t>(raw.size(), std::strtoull(reply.headers.Get("Content-Length").c_str(),
                                                        nullptr, 10));
    reply.body = std::string(raw.substr(0, length));
    raw.remove_prefix(length);
    out.push_back(std::move(reply));
  }
  return out;
}

inline std::string LoopbackSocket::ReadAnswers(std::size_t n, std::chrono::milliseconds wait) {
  std::string out;
  char buf[16384];
  const auto whole = [&] {
    const auto replies = ParseReplies(out);
    return replies.size() > n || (replies.size() == n && (n == 0 || replies.back().body.size() ==
        std::strtoull(replies.back().headers.Get("Content-Length").c_str(), nullptr, 10)));
  };
  while (!whole() && Readable(wait)) {
    const ssize_t got = ::recv(fd_, buf, sizeof buf, 0);
    if (got <= 0) break;
    out.append(buf, static_cast<std::size_t>(got));
  }
  return out;
}

// Sends one request that asks for the connection to close and reads its answer.
inline Reply Exchange(int port, std::string_view method, std::string_view target,
                      std::string_view extraHeaders = "", std::string_view body = "") {
  LoopbackSocket socket(port);
  std::string request = std::string(method) + " " + std::string(target) +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  request += extraHeaders;
  if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  }
  request += "\r\n";
  request += body;
  if (!socket.Send(request)) return {};
  const auto replies = ParseReplies(socket.ReadToClose());
  return replies.empty() ? Reply{} : replies.front();
}

}  // namespace engine::testing
