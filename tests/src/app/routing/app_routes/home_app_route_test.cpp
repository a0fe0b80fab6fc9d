/*
 * Exercises the home page and the home tool routes through a fully built application stage that is
 * logged in once per test. The fixture sends GET /app with whatever cookie a test passes, so tests
 * can use the bare login or a login joined with the session cookie of an earlier answer. Flash
 * tests chain those cookies: each request carries the session left by the previous answer, which
 * is how messages reach the next page and are then consumed. Other tests cover the layout and card
 * grid, redirects for a trailing slash or a missing login, filtering of redirect targets, the
 * planner post, and the development widgets.
 */
#include "src/app/routing/app_routes/home_app_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/app_routes/app_stage.hpp"
#include "tests/src/app/routing/app_routes/logged_in_app.hpp"
#include "tests/src/srv/sections/home/card_markup.hpp"

namespace app_routes {
namespace {

// Counts overlapping matches, because each search resumes one character past the previous match
// start. For example, "aa" in "aaa" counts 2. An empty part matches at every position, giving
// text.size() + 1.
std::size_t homeRouteCount(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A card of the home page, linking to the list page at path.
std::string homeRouteCard(const std::string& name, const std::string& path,
                          const std::string& count) {
  // The "/app/" prefix is added here, so the path "list-gardens" links to "/app/list-gardens".
  return sections::home::testing::CardMarkup(name, "/app/" + path, count);
}

class HomeAppRouteTest : public ::testing::Test {
 protected:
  engine::Response home(const std::string& cookie) const {
    return stage_.Send("GET", "/app", {{"Cookie", cookie}});
  }
  testing::AppStage stage_;
  // This initialiser calls stage_, so stage_ must stay declared above login_; members are built in
  // declaration order.
  std::string login_ = stage_.LoginCookie();
};

TEST_F(HomeAppRouteTest, TheHomePageInTheLayoutWithItsCardsAndAnEmptySectionLast) {
  ASSERT_FALSE(login_.empty());
  // One stored garden makes the Gardens card show "1" while every other card below shows "0".
  auto [inserted, err] = stage_.c.SqlDb->GetDb(ctx::Background())
                            .Exec("INSERT INTO gardens(name, picture) VALUES ('g', '')", {});
  ASSERT_EQ(err, nullptr);
  const auto page = home(login_);
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.headers.Get("Content-Type"), "text/html; charset=utf-8");
  const std::string& body = page.body;
  // An rfind starting at position 0 can only match at 0, so this checks that the body starts with
  // the doctype and html tag.
  EXPECT_EQ(body.rfind("<!DOCTYPE html>\n<html lang='en'>", 0), 0u);
  const std::string column =
      "<main class='mx-auto container mb-8 mt-6'><div class='flex flex-col space-y-4'>"
      "<section class='flex justify-between'>";
  EXPECT_NE(body.find(column), std::string::npos);
  EXPECT_NE(body.find(">Home</h1>"), std::string::npos);
  // The whole grid is searched as one string, so the card order, their counts and the empty
  // section closing the column are all fixed.
  const std::string grid =
      "<section><div class='grid grid-cols-1 md:grid-cols-3 lg:grid-cols-4 gap-4'>" +
      homeRouteCard("Gardens", "list-gardens", "1") +
      homeRouteCard("Garden Tasks", "list-garden-tasks", "0") +
      homeRouteCard("Plants", "list-plants", "0") +
      homeRouteCard("Plant Tasks", "list-plant-tasks", "0") +
      homeRouteCard("Plantations", "list-plantations", "0") +
      homeRouteCard("Seed Programs", "list-seed-programs", "0") +
      homeRouteCard("Users", "list-users", "0") +
      "</div></section><section></section></div></main>";
  EXPECT_NE(body.find(grid), std::string::npos) << body;
  for (const char* part :
       {"href='/app/display-weather-forecast'", "href='/app/see-renew-orders'",
        "<a class='text-xl' href='/app/'>🎇</a>", "<a href='/auth/logout'>Logout</a>",
        "<div class='w-72'>No message</div>", "id='_search-search'", "data-scope='[]'"}) {
    EXPECT_NE(body.find(part), std::string::npos) << part;
  }
}

// A trailing slash on the group root is a permanent redirect, even when logged in. Without a
// cookie, both the page and a tool post send the user to the login page with an "unauthorized"
// message.
TEST_F(HomeAppRouteTest, TheGroupRootWithASlashAndNoLoginAreRedirected) {
  const auto slash = stage_.Send("GET", "/app/", {{"Cookie", login_}});
  EXPECT_EQ(slash.status, 301);
  EXPECT_EQ(slash.headers.Get("Location"), "/app");
  const auto anonymous = stage_.Send("GET", "/app");
  EXPECT_EQ(anonymous.status, 302);
  EXPECT_EQ(anonymous.headers.Get("Location"), "/auth/app-login?message=unauthorized");
  EXPECT_EQ(stage_.Send("POST", "/app/perform-analyse").status, 302);
  EXPECT_EQ(stage_.Send("POST", "/app/perform-analyse").headers.Get("Location"),
            "/auth/app-login?message=unauthorized");
}

TEST_F(HomeAppRouteTest, APerformedToolIsFlashedOnTheNextPageOnly) {
  const auto performed = stage_.Send("POST", "/app/perform-analyse", {{"Cookie", login_}});
  EXPECT_EQ(performed.status, 302);
  EXPECT_EQ(performed.headers.Get("Location"), "/app/");
  // Joins the login cookie with the session cookie of the answer; the inequality proves that the
  // post actually left a session behind.
  const std::string cookie = testing::AppStage::WithSession(login_, performed);
  ASSERT_NE(cookie, login_);
  const auto next = home(cookie);
  EXPECT_EQ(homeRouteCount(next.body, ">Analyse performed</div>"), 2u);  // centre and list
  // With a single flash there is no " + 1" counter after the centre message.
  EXPECT_EQ(next.body.find(" + 1"), std::string::npos);
  // Taking the session from `next` shows that rendering the page consumed the flash, so the
  // following page falls back to "No message".
  const auto after = home(testing::AppStage::WithSession(login_, next));
  EXPECT_EQ(after.body.find("Analyse performed"), std::string::npos);
  EXPECT_NE(after.body.find("<div class='w-72'>No message</div>"), std::string::npos);
}

TEST_F(HomeAppRouteTest, TwoFlashesShowTheFirstInTheCentreAndACountOfTheOthers) {
  const auto first = stage_.Send("POST", "/app/perform-analyse", {{"Cookie", login_}});
  // Posting with the session of the first answer makes both flashes pile up in one session.
  const auto second = stage_.Send("POST", "/app/perform-images-routine",
                                  {{"Cookie", testing::AppStage::WithSession(login_, first)}});
  EXPECT_EQ(second.headers.Get("Location"), "/app/");
  const auto page = home(testing::AppStage::WithSession(login_, second));
  const auto centre = page.body.find("Analyse performed</div><div class='inline-flex");
  ASSERT_NE(centre, std::string::npos) << page.body;
  // The search starts at the centre message, so the " + 1" counter must come after it and not
  // elsewhere on the page.
  EXPECT_NE(page.body.find("> + 1</div>", centre), std::string::npos);
  EXPECT_NE(page.body.find(">Images Routine performed</div>"), std::string::npos);
}

TEST_F(HomeAppRouteTest, OnlyTargetsOnThisServerReplaceTheHomePage) {
  struct Case {
    std::string target, body, location;
  };
  // Targets come either from a redirect query parameter or a _redirect form field. A
  // protocol-relative URL, an absolute URL and an encoded slash-tab-slash path all fall back to
  // "/app/", while a local path such as /app/see-events is kept.
  for (const auto& k : std::vector<Case>{
           {"/app/perform-analyse?redirect=//evil.example/x", "", "/app/"},
           {"/app/perform-analyse?redirect=https://evil.example/", "", "/app/"},
           {"/app/perform-analyse?redirect=%2F%09%2Fevil.example", "", "/app/"},
           {"/app/perform-images-routine", "_redirect=/app/see-events", "/app/see-events"},
           {"/app/perform-images-routine", "_redirect=//evil.example", "/app/"},
       }) {
    // The form content type is sent in every case, even when the body is empty.
    const auto r = stage_.Send(
        "POST", k.target,
        {{"Cookie", login_}, {"Content-Type", "application/x-www-form-urlencoded"}}, k.body);
    EXPECT_EQ(r.status, 302) << k.target << " " << k.body;
    EXPECT_EQ(r.headers.Get("Location"), k.location) << k.target << " " << k.body;
  }
}

// The planner post answers 200 with an empty body, and only POST is routed, so GET gets 404.
TEST_F(HomeAppRouteTest, InstructingThePlannerAnswersAnEmptyPage) {
  const auto r = stage_.Send("POST", "/app/instruct-planner", {{"Cookie", login_}});
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "");
  EXPECT_EQ(stage_.Send("GET", "/app/instruct-planner", {{"Cookie", login_}}).status, 404);
}

TEST(HomeAppRouteEnvTest, TheTestEnvironmentWithAProjectShowsTheDebugWidgetButNotOnTheLogin) {
  // Built for the "test" environment with the second argument set, unlike the fixture's stage.
  testing::AppStage stage("test", true);
  const auto page = stage.Send("GET", "/app", {{"Cookie", stage.LoginCookie()}});
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("Quick Debug"), std::string::npos);
  EXPECT_NE(page.body.find("<script src='/assets-kit/debug.js'></script>"), std::string::npos);
  // The debug script is present while output.css is absent.
  EXPECT_EQ(page.body.find("output.css"), std::string::npos);
  const auto login = stage.Send("GET", "/auth/app-login");
  EXPECT_EQ(login.status, 200);
  // The login page, reached without a cookie, never gets the debug widget.
  EXPECT_EQ(login.body.find("Quick Debug"), std::string::npos);
}

// A project file of the development tool that names no project still lets pages be built: the
// task link carries an empty project id.
TEST(HomeAppRouteDevToolTest, AProjectFileWithoutAnIdGivesAnEmptyOneInTheTaskLink) {
  // The same empty project file is checked in both "dev" and "test".
  for (const std::string env : {"dev", "test"}) {
    testing::LoggedInApp app(env, "{}");
    const auto page = app.Get("/app");
    ASSERT_EQ(page.status, 200) << env << page.body.substr(0, 300);
    // The project file "{}" has no sync_id, so the parameter is empty; the & appears as &amp;
    // because the link is HTML-escaped.
    EXPECT_NE(page.body.find("/app/new-task?form[sync_id]=&amp;form[uid]="), std::string::npos)
        << env;
  }
}

}  // namespace
}  // namespace app_routes
