/*
 * Parses the sender named by "Origin" or "Referer" into a lower-case host and port, parses "Host"
 * with the default port of the sender's scheme, and compares the two. readOrigin accepts only http
 * and https and hands the text after "://" to readAuthority, which relies on portNumber to check
 * the port digits.
 */
#include "src/lib/middlewares/origin_guard.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "src/lib/engine/ascii_lower.hpp"

namespace middlewares {

namespace {

// Host (lower case) and port of an origin or of a "Host" header.
struct HostPort {
  std::string Host;
  int Port = 0;

  friend bool operator==(const HostPort&, const HostPort&) = default;
};

bool changesState(std::string_view method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

std::optional<int> portNumber(std::string_view digits) {
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // Rejects an empty port, trailing text such as "80x" and ports outside 1 to 65535, so "8080"
  // gives 8080.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1 ||
      port > 65535) {
    return std::nullopt;
  }
  return port;
}

// "host", "host:port", "[v6]" or "[v6]:port"; a missing port is defaultPort.
std::optional<HostPort> readAuthority(std::string_view text, int defaultPort) {
  std::size_t hostEnd = 0;
  if (text.starts_with('[')) {
    hostEnd = text.find(']');
    if (hostEnd == std::string_view::npos) return std::nullopt;
    // The brackets stay part of the host, so "[::1]:8080" gives host "[::1]" and port 8080, and
    // the colons inside the address do not end it.
    ++hostEnd;
  } else {
    hostEnd = text.find(':');
    if (hostEnd == std::string_view::npos) hostEnd = text.size();
  }
  const std::string_view host = text.substr(0, hostEnd);
  // A "user@" part is refused, not skipped.
  if (host.empty() || host.find('@') != std::string_view::npos) return std::nullopt;
  HostPort authority{.Host = engine::AsciiLower(host), .Port = defaultPort};
  if (hostEnd == text.size()) return authority;
  if (text[hostEnd] != ':') return std::nullopt;
  const auto port = portNumber(text.substr(hostEnd + 1));
  if (!port) return std::nullopt;
  authority.Port = *port;
  return authority;
}

// The origin a request was sent from, with the default port of its scheme.
struct SenderOrigin {
  HostPort At;
  int DefaultPort = 0;
};

// The origin at the start of a URL ("http://host:port/path..."), http and https only.
std::optional<SenderOrigin> readOrigin(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  const std::string scheme = engine::AsciiLower(url.substr(0, schemeEnd));
  int defaultPort = 0;
  if (scheme == "http") {
    defaultPort = 80;
  } else if (scheme == "https") {
    defaultPort = 443;
  } else {
    return std::nullopt;
  }
  const std::string_view rest = url.substr(schemeEnd + 3);
  const auto at = readAuthority(rest.substr(0, rest.find_first_of("/?#")), defaultPort);
  if (!at) return std::nullopt;
  return SenderOrigin{.At = *at, .DefaultPort = defaultPort};
}

}  // namespace

bool FromAnotherOrigin(const engine::Context& c) {
  if (!changesState(c.Method())) return false;
  std::string sender = c.GetHeader("Origin");
  if (sender.empty()) sender = c.GetHeader("Referer");
  if (sender.empty()) return false;
  const auto origin = readOrigin(sender);
  if (!origin) return true;
  const auto host = readAuthority(c.GetHeader("Host"), origin->DefaultPort);
  return !host || *host != origin->At;
}

}  // namespace middlewares
