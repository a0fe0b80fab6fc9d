#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "src/app/container/container.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/middlewares/jwt_auth.hpp"
#include "tests/src/lib/handler/fixed_clock.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace api_test {

// The whole program as it serves: the container wired over a database file of the test's own,
// the engine with every router, and a token got by logging in through it.
struct ApiWorld {
  sql_test::SchemaFile file;
  std::shared_ptr<middlewares::testing::FakeOs> os = [] {
    auto made = std::make_shared<middlewares::testing::FakeOs>();
    made->Env = {{"ENV", "test"},
                 {"JWT_SECRET_KEY", "api-jwt-key"},
                 {"SESSION_SECRET_KEY", "api-session-key"},
                 {"ADMIN_PASSWORD", "api-password"}};
    return made;
  }();
  container::Container c;
  std::unique_ptr<engine::Engine> engine;
  std::string token;

  ApiWorld() {
    c.Sql = std::make_shared<sql_test::RecordingSql>(file.Path());
    c.OperatingSystemInterface = os;
    c.Time = std::make_shared<handler_test::StepClock>();
    c.BuildContainer("test");
    c.JwtMiddleware->Initialize(ctx::Background());
    engine = c.RootRouter->Setup(ctx::Background());
    const auto login = Handle(middlewares::testing::Req(
        "POST", "/auth/login", {{"Content-Type", "application/x-www-form-urlencoded"}},
        "username=" + std::string(middlewares::JwtAuth::kAdminLogin) + "&password=api-password"));
    token = middlewares::testing::CookieValue(login.headers.Get("Set-Cookie"), "jwt").value_or("");
    if (token.empty()) throw std::runtime_error("no token from the login");
  }

  // The access log goes to standard output; the tests keep it out of their own.
  engine::Response Handle(engine::Request request) const {
    ::testing::internal::CaptureStdout();
    auto response = engine->Handle(std::move(request));
    ::testing::internal::GetCapturedStdout();
    return response;
  }
  // A logged-in POST with a JSON body.
  engine::Response Post(const std::string& path, const std::string& body) const {
    return Handle(middlewares::testing::Req(
        "POST", path, {{"Content-Type", "application/json"}, {"Cookie", "jwt=" + token}}, body));
  }

  std::int64_t Count(const std::string& table) const {
    std::int64_t n = -1;
    c.SqlDb->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM " + table, {}).Scan({&n});
    return n;
  }
  // Inserts a row and answers its id.
  std::string Insert(const std::string& text, const sql::Args& args = {}) const {
    auto [res, err] = c.SqlDb->GetDb(ctx::Background()).Exec(text, args);
    if (err) throw std::runtime_error(err->Error());
    return std::to_string(res.LastInsertId);
  }
  std::string Garden(const std::string& name) const {
    return Insert("INSERT INTO gardens(name, picture) VALUES (?, '')", {name});
  }
};

}  // namespace api_test
