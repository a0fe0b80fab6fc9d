#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/lib/engine/engine.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace app_routes::testing {

// The application's whole engine (container, routers, middlewares) over a database of its own,
// in the production environment, with the token of a login at hand.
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

  // env "dev" also gets the development tool's project file; its reports go to a closed port.
  explicit LoggedInApp(const std::string& env = "prod") {
    os->Env["ENV"] = env;
    os->Env["DEVT_URL"] = "http://127.0.0.1:1";
    os->Files["/nonexistent-tavoro-root/dremlo.json"] = R"({"sync_id":"pages"})";
    c.OperatingSystemInterface = os;
    c.Sql = std::make_shared<sql_test::RecordingSql>(file.Path());
    c.BuildContainer(env);
    c.JwtMiddleware->Initialize(ctx::Background());
    engine = c.RootRouter->Setup(ctx::Background());
    const auto login = Send("POST", "/auth/login", "username=qorlu&password=pages-password",
                            "application/x-www-form-urlencoded");
    for (const auto& field : login.headers.All("Set-Cookie")) {
      if (auto token = middlewares::testing::CookieValue(field, "jwt")) cookie = "jwt=" + *token;
    }
    EXPECT_FALSE(cookie.empty()) << login.status << " " << login.body;
  }

  engine::Response Send(std::string method, std::string target, std::string body = "",
                         std::string type = "") const {
    auto request = middlewares::testing::Req(std::move(method), std::move(target), {}, std::move(body));
    if (!type.empty()) request.headers.Add("Content-Type", type);
    if (!cookie.empty()) request.headers.Add("Cookie", cookie);
    ::testing::internal::CaptureStdout();
    auto response = engine->Handle(std::move(request));
    ::testing::internal::GetCapturedStdout();
    return response;
  }
  engine::Response Get(const std::string& target) const { return Send("GET", target); }

  std::string Garden(const std::string& name) {
    auto g = std::make_shared<mdl::Garden>();
    g->Name = name;
    auto [created, err] = c.GardenHandler->Create(ctx::Background(), g);
    if (err) throw std::runtime_error(err->Error());
    return created->Id;
  }
};

inline int Occurrences(const std::string& html, const std::string& part) {
  int n = 0;
  for (auto at = html.find(part); at != std::string::npos; at = html.find(part, at + 1)) ++n;
  return n;
}

}  // namespace app_routes::testing
