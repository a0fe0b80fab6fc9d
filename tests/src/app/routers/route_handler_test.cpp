/*
 * Checks the origin guard of the cookie-authenticated groups. Each of three cross-site writes is
 * sent with the session cookie and an Origin or Referer naming another site. Each must get 403
 * with a fixed JSON body and leave the users and events tables untouched. The same writes go
 * through when they come from the own origin, carry neither header, or use a bearer token from any
 * origin. ProtectedGroupTest::post builds each request with the write's target, Content-Type and
 * body and a fixed Host, then adds the chosen headers before handing it to the shared ApiWorld.
 */
#include "src/app/routers/route_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/app/routing/api_world.hpp"

namespace routers {
namespace {

using middlewares::testing::Req;

// Scheme, host and port match the Host header that post sends, so an Origin of this value counts
// as the request's own.
constexpr const char* kOwnOrigin = "http://tavoro.test:8032";
constexpr const char* kHostileOrigin = "http://evil.example";

// The three writes a hostile page can make through a logged-in browser: a form to a create
// page, a text/plain body of JSON to the API and a form to a delete page.
struct CrossSiteWrite {
  std::string name, target, contentType, body;
};

// The id is spliced into the delete target, so the delete aims at a row that really exists.
std::vector<CrossSiteWrite> crossSiteWrites(const std::string& userId) {
  return {
      {"form create", "/app/create-user", "application/x-www-form-urlencoded",
       "form%5Bname%5D=Eve"},
      {"text/plain JSON to the API", "/api/v1/create-user", "text/plain", R"({"name":"Eve"})"},
      {"form delete", "/app/delete-user?id=" + userId, "application/x-www-form-urlencoded", ""},
  };
}

class ProtectedGroupTest : public ::testing::Test {
 protected:
  engine::Response post(const CrossSiteWrite& write,
                        std::vector<std::pair<std::string, std::string>> headers) const {
    auto request =
        Req("POST", write.target,
            {{"Host", "tavoro.test:8032"}, {"Content-Type", write.contentType}}, write.body);
    // Headers are added beside Host and Content-Type, so one request can carry Cookie together
    // with Origin, Referer or Authorization.
    for (const auto& [name, value] : headers) request.headers.Add(name, value);
    return world_.Handle(std::move(request));
  }
  // The world's own token sent as the cookie "jwt", the form a logged-in browser would attach on
  // its own.
  std::string cookie() const { return "jwt=" + world_.token; }

  api_test::ApiWorld world_;
};

TEST_F(ProtectedGroupTest, CookieWritesFromAnotherOriginAreRefusedAndChangeNothing) {
  const std::string ann = world_.Insert("INSERT INTO users(name) VALUES ('Ann')");
  for (const auto& write : crossSiteWrites(ann)) {
    for (const auto& sender :
         std::vector<std::pair<std::string, std::string>>{{"Origin", kHostileOrigin},
                                                          {"Origin", "null"},
                                                          {"Referer", "http://evil.example/x"}}) {
      const auto r = post(write, {{"Cookie", cookie()}, sender});
      EXPECT_EQ(r.status, 403) << write.name << " " << sender.second;
      EXPECT_EQ(r.body, R"({"code":403,"message":"requests from another origin are refused"})")
          << write.name;
    }
  }
  // Only Ann's row and no event: none of the nine refused requests reached a handler.
  EXPECT_EQ(world_.Count("users"), 1);
  EXPECT_EQ(world_.Count("events"), 0);
}

TEST_F(ProtectedGroupTest, CookieWritesFromOurOwnPagesAndBearerWritesFromAnywhereGoThrough) {
  const std::string ann = world_.Insert("INSERT INTO users(name) VALUES ('Ann')");
  const auto writes = crossSiteWrites(ann);
  // The API reads the body as JSON whatever its content type says.
  EXPECT_EQ(post(writes[0], {{"Cookie", cookie()}, {"Origin", kOwnOrigin}}).status, 302);
  EXPECT_EQ(post(writes[1], {{"Cookie", cookie()}, {"Origin", kOwnOrigin}}).status, 200);
  // Ann plus the form create and the API create gives 3.
  EXPECT_EQ(world_.Count("users"), 3);
  EXPECT_EQ(post(writes[1], {{"Cookie", cookie()}, {"Referer", std::string(kOwnOrigin) + "/app/"}})
                .status,
            200);
  // A request with neither Origin nor Referer is let through with the cookie.
  EXPECT_EQ(post(writes[1], {{"Cookie", cookie()}}).status, 200) << "a script sends neither";
  // With a bearer token the origin is not checked at all.
  EXPECT_EQ(
      post(writes[1], {{"Authorization", "Bearer " + world_.token}, {"Origin", kHostileOrigin}})
          .status,
      200);
  // Three more API creates bring the count from 3 to 6.
  EXPECT_EQ(world_.Count("users"), 6);
  EXPECT_EQ(post(writes[2], {{"Cookie", cookie()}, {"Origin", kOwnOrigin}}).status, 302);
  // The form delete removes Ann: 6 − 1 = 5.
  EXPECT_EQ(world_.Count("users"), 5);
}

}  // namespace
}  // namespace routers
