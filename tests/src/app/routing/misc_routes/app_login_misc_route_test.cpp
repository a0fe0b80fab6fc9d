/*
 * Tests the login page route, registered on a bare misc stage. The page is served as HTML and its
 * body is compared exactly: a form that posts username and password to /auth/login. A message in
 * the query is not rendered, and flashes pending in the session cookie are taken out of the
 * session.
 */
#include "src/app/routing/misc_routes/app_login_misc_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/misc_routes/fixtures.hpp"

namespace misc_routes {
namespace {

class AppLoginMiscRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared pointer is captured by the handler, so the route lives as long as the engine
    // keeps the handler.
    auto route = std::make_shared<AppLoginMiscRoute>(
        AppLoginMiscRoute{stage_.App, stage_.EmptyLayout, stage_.Kit});
    stage_.Engine.GET("/auth/app-login", [route](engine::Context& c) { route->Act(c); });
  }
  testing::MiscStage stage_;
};

TEST_F(AppLoginMiscRouteTest, TheFormPostsUsernameAndPasswordToTheLogin) {
  const auto page = stage_.Send("GET", "/auth/app-login");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.headers.Get("Content-Type"), "text/html; charset=utf-8");
  // rfind with position 0 only checks that the page starts with this prefix.
  EXPECT_EQ(page.body.rfind("<!DOCTYPE html>\n<html lang='en'><head>", 0), 0u);
  // BodyOf cuts the page down to its body element, so the head's content cannot change this
  // comparison.
  EXPECT_EQ(
      testing::BodyOf(page.body),
      "<body class='theme-light bg-gray-50'><div class='flex flex-col items-center "
      "justify-center py-12 px-4 sm:px-6 lg:px-8'><div class='mb-4 mt-8 xl:mt-56'><h1 "
      "aria-level='1' class='text-xl font-semibold text-gray-800' role='heading'>Login</h1>"
      "</div><form action='/auth/login' class='flex flex-col space-y-2' method='post'><input "
      "class='border border-scale-3 px-3 py-2 rounded-md' name='username' role='textbox' "
      "type='text' value='' /><input class='border border-scale-3 px-3 py-2 rounded-md' "
      "name='password' role='textbox' type='password' value='' /><button class='bg-primary-1 "
      "text-scale-0 py-2 rounded' type='submit'>Login</button></form></div></body>");
}

TEST_F(AppLoginMiscRouteTest, TheMessageOfTheQueryIsNotShownAndPendingFlashesAreTaken) {
  const std::string cookie = stage_.CookieWithFlash();
  const auto plain = stage_.Send("GET", "/auth/app-login");
  const auto page =
      stage_.Send("GET", "/auth/app-login?message=unauthorized", {{"Cookie", cookie}});
  // Equal to a plain request: neither the query's message nor the pending flash changes the
  // markup.
  EXPECT_EQ(page.body, plain.body);
  EXPECT_EQ(page.body.find("Pending"), std::string::npos);
  // The answer's session holds the flash no more.
  const std::string after = route::testing::SessionCookieOf(page);
  ASSERT_FALSE(after.empty());
  // A new cookie shows the answer rewrote the session once the flash was taken.
  EXPECT_NE(after, cookie);
}

}  // namespace
}  // namespace misc_routes
