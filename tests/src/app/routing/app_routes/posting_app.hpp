#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "src/lib/engine/multipart_reader.hpp"
#include "src/lib/flash/flash.hpp"
#include "src/lib/middlewares/jwt_auth.hpp"
#include "tests/src/app/container/wired_storage.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/route/fixtures.hpp"

namespace app_routes::testing {

// The signing keys and the admin password, set before the container reads them.
struct PostingKeys {
  PostingKeys() {
    ::setenv("JWT_SECRET_KEY", "form-pages-jwt-key", 1);
    ::setenv("SESSION_SECRET_KEY", "form-pages-session-key", 1);
    ::setenv("ADMIN_PASSWORD", "form-pages-password", 1);
  }
};

// The whole application over a fresh database, as the "web" command builds it, with the admin
// logged in: every request carries the login cookie and the session cookie of the last answer.
struct PostingApp : PostingKeys {
  wired_test::WiredStorage Wired;
  std::unique_ptr<engine::Engine> Engine;
  std::string Login;

  PostingApp() {
    Wired.c.JwtMiddleware->Initialize(ctx::Background());
    Engine = Wired.c.RootRouter->Setup(ctx::Background());
    // Shows the titles of the flashes waiting in the session, as the next page would.
    Engine->GET("/test/flashes", [](engine::Context& c) {
      std::string titles;
      for (const auto& m : flash::Take(c)) titles += "[" + m->Title + "]";
      c.String(200, titles);
    });
    const auto login = Send(middlewares::testing::Req(
        "POST", "/auth/login", {{"Content-Type", "application/x-www-form-urlencoded"}},
        "username=" + std::string(middlewares::JwtAuth::kAdminLogin) +
            "&password=form-pages-password"));
    for (const auto& field : login.headers.All("Set-Cookie")) {
      if (auto jwt = middlewares::testing::CookieValue(field, "jwt")) Login = "jwt=" + *jwt;
    }
  }

  engine::Response Send(engine::Request request) const {
    return Engine->Handle(std::move(request));
  }

  // A request of the logged-in admin, with the session of `after` when given.
  engine::Response Call(std::string method, std::string target, std::string contentType = "",
                        std::string body = "", const engine::Response* after = nullptr) const {
    std::string cookie = Login;
    if (after) cookie += "; " + route::testing::SessionCookieOf(*after);
    auto request = middlewares::testing::Req(std::move(method), std::move(target),
                                             {{"Cookie", cookie}}, std::move(body));
    if (!contentType.empty()) request.headers.Add("Content-Type", contentType);
    if (auto boundary = engine::MultipartBoundary(contentType)) {
      // What the transport does with a multipart body before the engine sees it.
      request.parts = engine::ReadMultipart(request.body, *boundary).value();
    }
    return Send(std::move(request));
  }
  engine::Response Get(std::string target) const { return Call("GET", std::move(target)); }
  // A form posted as the browser posts the application's forms.
  engine::Response PostMultipart(std::string target,
                                 std::initializer_list<std::pair<std::string, std::string>> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
      body += "--form-pages-boundary\r\nContent-Disposition: form-data; name=\"" + name +
              "\"\r\n\r\n" + value + "\r\n";
    }
    body += "--form-pages-boundary--\r\n";
    return Call("POST", std::move(target), "multipart/form-data; boundary=form-pages-boundary",
                std::move(body));
  }
  engine::Response PostUrlEncoded(std::string target, std::string body) {
    return Call("POST", std::move(target), "application/x-www-form-urlencoded", std::move(body));
  }

  // The titles of the flashes that an answer left in the session.
  std::string FlashesAfter(const engine::Response& r) const {
    return Call("GET", "/test/flashes", "", "", &r).body;
  }

  // One value of the database, as text.
  std::string Value(const std::string& query) {
    std::string value;
    if (Wired.storage.db->QueryRow(ctx::Background(), query, {}).Scan({&value}) != nullptr)
      return "<none>";
    return value;
  }
};

}  // namespace app_routes::testing
