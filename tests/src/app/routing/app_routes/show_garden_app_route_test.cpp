/*
 * Tests the show-garden page end to end through a logged-in app. A stored garden's detail page
 * must show each edit, new and list link to its related tasks and plantations exactly once, and
 * must escape the garden's name. An unknown id must fail with status 500 and an empty body.
 */
#include "src/app/routing/app_routes/show_garden_app_route.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/src/app/routing/app_routes/logged_in_app.hpp"

using app_routes::testing::Occurrences;

// GET /app/show-garden through the whole engine, logged in.
TEST(ShowGardenAppRouteTest, DetailWithRelatedLists) {
  app_routes::testing::LoggedInApp app;
  // The name holds markup so the page's escaping can be checked; the new garden's id must be "1"
  // because every expected link below is written with id 1.
  const std::string id = app.Garden("<b>x</b>");
  ASSERT_EQ(id, "1");
  const auto res = app.Get("/app/show-garden?id=1");
  ASSERT_EQ(res.status, 200) << res.body.substr(0, 400);
  for (const std::string part :
       {">Show garden</h1>", "href='/app/edit-garden?form[id]=1'",
        "table(&#39;garden_tasks&#39;)", "table(&#39;plantations&#39;)",
        "href='/app/new-garden-task?form[garden_id]=1'",
        "href='/app/list-garden-tasks?filters[fields][garden_id][eq]=1'",
        "href='/app/new-plantation?form[garden_id]=1'",
        "data-scope='[{&#34;name&#34;: &#34;garden_id&#34;, &#34;value&#34;: &#34;1&#34;}]'"}) {
    // Each fragment must appear exactly once, so a link that is dropped or doubled fails the test.
    EXPECT_EQ(Occurrences(res.body, part), 1) << part;
  }
  // The name stands on the card and again as the last item of the trail.
  EXPECT_EQ(Occurrences(res.body, "&lt;b&gt;x&lt;/b&gt;"), 2);
  // The raw markup must never reach the page.
  EXPECT_EQ(Occurrences(res.body, "<b>x"), 0);
}

TEST(ShowGardenAppRouteTest, UnknownIdFailsWithAnEmptyBodyInProduction) {
  app_routes::testing::LoggedInApp app;
  const auto res = app.Get("/app/show-garden?id=999");
  EXPECT_EQ(res.status, 500);
  EXPECT_EQ(res.body, "");
}
