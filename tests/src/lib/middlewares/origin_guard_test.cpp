/*
 * Table-driven check of FromAnotherOrigin, which decides from a request's method, Host, Origin and
 * Referer whether a page of another origin sent it. Each case builds a bare engine::Context
 * holding only the headers whose text is non-empty, and compares the answer with the case's
 * expected flag.
 */
#include "src/lib/middlewares/origin_guard.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/src/lib/middlewares/fixtures.hpp"

namespace middlewares {
namespace {

// another is the answer FromAnotherOrigin must give. An empty header field means that header is
// not sent.
struct OriginCase {
  std::string name, method, host, origin, referer;
  bool another;
};

TEST(OriginGuard, ComparesTheSendingOriginWithTheHost) {
  const OriginCase cases[] = {
      {"same host and port", "POST", "127.0.0.1:8032", "http://127.0.0.1:8032", "", false},
      {"host names ignore case", "POST", "App.Example", "http://app.EXAMPLE", "", false},
      {"scheme ignores case", "POST", "app.example", "HTTP://app.example", "", false},
      {"http default port", "POST", "app.example", "http://app.example:80", "", false},
      {"explicit default port in Host", "POST", "app.example:80", "http://app.example", "", false},
      {"https behind a proxy", "POST", "app.example", "https://app.example", "", false},
      {"https default port", "POST", "app.example:443", "https://app.example", "", false},
      {"bracketed IPv6", "POST", "[::1]:8032", "http://[::1]:8032", "", false},
      {"other host", "POST", "127.0.0.1:8032", "http://localhost:8032", "", true},
      {"other port", "POST", "localhost:8032", "http://localhost:9000", "", true},
      {"port missing from Origin", "POST", "app.example:8032", "http://app.example", "", true},
      {"https on the http port", "POST", "app.example", "https://app.example:80", "", true},
      {"a longer host", "POST", "app.example", "http://app.example.evil", "", true},
      {"opaque origin", "POST", "app.example", "null", "", true},
      {"other scheme", "POST", "app.example", "file://app.example", "", true},
      {"user in the authority", "POST", "app.example", "http://x@app.example", "", true},
      {"bad port", "POST", "app.example", "http://app.example:99999", "", true},
      {"no Host", "POST", "", "http://app.example", "", true},
      {"bad Host port", "POST", "app.example:x", "http://app.example", "", true},
      {"own referer", "POST", "app.example", "", "http://app.example/app/new-user?a=b", false},
      {"referer with query only", "POST", "app.example", "", "http://app.example?x", false},
      {"other referer", "POST", "app.example", "", "http://evil.example/app.example", true},
      {"origin decides over referer", "POST", "app.example", "http://evil.example",
       "http://app.example/", true},
      {"neither header", "POST", "app.example", "", "", false},
      {"PUT", "PUT", "app.example", "http://evil.example", "", true},
      {"PATCH", "PATCH", "app.example", "http://evil.example", "", true},
      {"DELETE", "DELETE", "app.example", "http://evil.example", "", true},
      {"GET is safe", "GET", "app.example", "http://evil.example", "", false},
      {"HEAD is safe", "HEAD", "app.example", "null", "", false},
      {"OPTIONS is safe", "OPTIONS", "app.example", "http://evil.example", "", false},
  };
  for (const auto& c : cases) {
    auto request = testing::Req(c.method, "/app/create-user");
    // Only headers with text are added, so the no Host and neither header cases really lack them.
    if (!c.host.empty()) request.headers.Add("Host", c.host);
    if (!c.origin.empty()) request.headers.Add("Origin", c.origin);
    if (!c.referer.empty()) request.headers.Add("Referer", c.referer);
    // FromAnotherOrigin is called directly on a Context built from the request, with no engine.
    const engine::Context context(std::move(request));
    EXPECT_EQ(FromAnotherOrigin(context), c.another) << c.name;
  }
}

}  // namespace
}  // namespace middlewares
