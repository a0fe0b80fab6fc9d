#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/multipart_reader.hpp"
#include "src/lib/flash/flash.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/route/fixtures.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace app_routes::testing {

// The application's whole engine (container, routers, middlewares) over a database of its own,
// in the production environment, with the token of a login at hand. Every request carries the
// login cookie, and the session cookie of an earlier answer when one is given.
struct LoggedInApp {
  std::shared_ptr<middlewares::testing::FakeOs> os = [] {
    auto os = std::make_shared<middlewares::testing::FakeOs>();
    os->Env = {{"ENV", "prod"},
               {"ROOT_DIR", "/nonexistent-tavoro-root"},
               {"ADMIN_PASSWORD", "pages-password"},
               {"JWT_SECRET_KEY", "pages-jwt-key"},
               {"SESSION_SECRET_KEY", "pages-session-key"}};
    return os;
  }();
  sql_test::SchemaFile file;
  container::Container c;
  std::unique_ptr<engine::Engine> engine;
  std::string cookie;

  // Every environment gets the development tool's project file (projectFile); in "dev" the
  // reports go to a closed port.
  explicit LoggedInApp(const std::string& env = "prod",
                       const std::string& projectFile = R"({"sync_id":"pages"})") {
    os->Env["ENV"] = env;
    os->Env["DEVT_URL"] = "http://127.0.0.1:1";
    os->Files["/nonexistent-tavoro-root/dremlo.json"] = projectFile;
    c.OperatingSystemInterface = os;
    c.Sql = std::make_shared<sql_test::RecordingSql>(file.Path());
    c.BuildContainer(env);
    c.JwtMiddleware->Initialize(ctx::Background());
    engine = c.RootRouter->Setup(ctx::Background());
    // Shows the titles of the flashes waiting in the session, as the next page would.
    engine->GET("/test/flashes", [](engine::Context& ec) {
      std::string titles;
      for (const auto& m : flash::Take(ec)) titles += "[" + m->Title + "]";
      ec.String(200, titles);
    });
    const auto login = Send("POST", "/auth/login", "username=qorlu&password=pages-password",
                            "application/x-www-form-urlencoded");
    for (const auto& field : login.headers.All("Set-Cookie")) {
      if (auto token = middlewares::testing::CookieValue(field, "jwt")) cookie = "jwt=" + *token;
    }
    EXPECT_FALSE(cookie.empty()) << login.status << " " << login.body;
  }

  engine::Response Send(std::string method, std::string target, std::string body = "",
                         std::string type = "", const engine::Response* after = nullptr) const {
    auto request = middlewares::testing::Req(std::move(method), std::move(target), {}, std::move(body));
    if (!type.empty()) request.headers.Add("Content-Type", type);
    if (auto boundary = engine::MultipartBoundary(type)) {
      // What the transport does with a multipart body before the engine sees it.
      request.parts = engine::ReadMultipart(request.body, *boundary).value();
    }
    std::string cookies = cookie;
    if (after) cookies += (cookies.empty() ? "" : "; ") + route::testing::SessionCookieOf(*after);
    if (!cookies.empty()) request.headers.Add("Cookie", cookies);
    ::testing::internal::CaptureStdout();
    auto response = engine->Handle(std::move(request));
    ::testing::internal::GetCapturedStdout();
    return response;
  }
  engine::Response Get(const std::string& target) const { return Send("GET", target); }
  // A form posted as the browser posts the application's forms.
  engine::Response PostMultipart(std::string target,
                                 std::initializer_list<std::pair<std::string, std::string>> fields) const {
    std::string body;
    for (const auto& [name, value] : fields) {
      body += "--app-test-boundary\r\nContent-Disposition: form-data; name=\"" + name +
              "\"\r\n\r\n" + value + "\r\n";
    }
    body += "--app-test-boundary--\r\n";
    return Send("POST", std::move(target), std::move(body),
                "multipart/form-data; boundary=app-test-boundary");
  }
  engine::Response PostUrlEncoded(std::string target, std::string body) const {
    return Send("POST", std::move(target), std::move(body), "application/x-www-form-urlencoded");
  }
  // The titles of the flashes that an answer left in the session.
  std::string FlashesAfter(const engine::Response& r) const {
    return Send("GET", "/test/flashes", "", "", &r).body;
  }

  // One value of the database, as text.
  std::string Value(const std::string& query) const {
    std::string value;
    if (c.SqlDb->QueryRow(ctx::Background(), query, {}).Scan({&value}) != nullptr) return "<none>";
    return value;
  }

  std::string Garden(const std::string& name) {
    auto g = std::make_shared<mdl::Garden>();
    g->Name = name;
    const auto& gardens = *c.GardenHandler;
    auto err = gardens.Handler->InTx(ctx::Background(), [&](dbapi::Tx& tx) {
      return gardens.Create(ctx::Background(), tx, g).second;
    });
    if (err) throw std::runtime_error(err->Error());
    return g->Id;
  }
};

inline int Occurrences(const std::string& html, const std::string& part) {
  int n = 0;
  for (auto at = html.find(part); at != std::string::npos; at = html.find(part, at + 1)) ++n;
  return n;
}

}  // namespace app_routes::testing
