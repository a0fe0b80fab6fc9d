#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/app/container/container.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace app_routes::testing {

// The whole program's engine, as the container wires it, over a database of the test's own
// and an environment of its own: requests go in, answers come out.
struct AppStage {
  sql_test::SchemaFile file;
  std::shared_ptr<sql_test::RecordingSql> sql =
      std::make_shared<sql_test::RecordingSql>(file.Path());
  std::shared_ptr<middlewares::testing::FakeOs> Os =
      std::make_shared<middlewares::testing::FakeOs>();
  container::Container c;
  std::unique_ptr<engine::Engine> Engine;

  // env: "prod", "test" or "dev"; project: whether the development tool's project file exists.
  explicit AppStage(const std::string& env = "prod", bool project = false) {
    Os->Env = {{"ENV", env},
               {"SESSION_SECRET_KEY", "app-stage-session"},
               {"JWT_SECRET_KEY", "app-stage-jwt"},
               {"ADMIN_PASSWORD", "app-stage-password"},
               // Nothing listens there: every report post is refused at once.
               {"DEVT_URL", "http://127.0.0.1:1"}};
    c.OperatingSystemInterface = Os;
    c.Sql = sql;
    c.BuildContainer(env);
    if (project) Os->Files[c.Config->GetRootDir() + "/dremlo.json"] = R"({"sync_id":"p7"})";
    c.JwtMiddleware->Initialize(ctx::Background());
    Engine = c.RootRouter->Setup(ctx::Background());
  }

  engine::Response Send(std::string method, std::string target,
                        std::initializer_list<std::pair<std::string, std::string>> headers = {},
                        std::string body = "") const {
    return Engine->Handle(
        middlewares::testing::Req(std::move(method), std::move(target), headers, std::move(body)));
  }

  // The login cookie of the built-in administrator, as a "Cookie" header value.
  std::string LoginCookie() const {
    const auto r = Send("POST", "/auth/login",
                        {{"Content-Type", "application/x-www-form-urlencoded"}},
                        "username=" + std::string(middlewares::JwtAuth::kAdminLogin) +
                            "&password=app-stage-password");
    for (const auto& field : r.headers.All("Set-Cookie")) {
      if (auto value = middlewares::testing::CookieValue(field, "jwt")) return "jwt=" + *value;
    }
    return "";
  }

  // The session cookie an answer sets, joined to the login cookie; the login cookie alone
  // when the answer sets none.
  static std::string WithSession(const std::string& login, const engine::Response& r) {
    for (const auto& field : r.headers.All("Set-Cookie")) {
      if (auto value = middlewares::testing::CookieValue(field, "session"))
        return login + "; session=" + *value;
    }
    return login;
  }
};

}  // namespace app_routes::testing
