/*
 * Drives GET /app/list-gardens through the whole logged-in engine with table-driven cases, each on
 * a fresh application and database. Each case stores a number of gardens and then checks the row
 * count, which is measured by show links, along with strings that must appear exactly once or not
 * at all. A second test checks HTML escaping of names, that only GET is routed, and that the page
 * needs a login.
 */
#include "src/app/routing/app_routes/list_gardens_app_route.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/app/routing/app_routes/logged_in_app.hpp"

using app_routes::testing::Occurrences;

// GET /app/list-gardens through the whole engine, logged in.
TEST(ListGardensAppRouteTest, PagesFiltersAndColumns) {
  struct Case {
    int stored;
    std::string target;
    int rows;
    std::vector<std::string> present, absent;
  };
  // With 20 gardens, the first page shows 15 rows and "15 of 20 results", and page 2 shows the
  // remaining 5.
  for (const Case& k : {
           Case{3, "/app/list-gardens", 3,
                {">List gardens</h1>", "x-data='table(&#39;gardens&#39;)'",
                 "href='/app/show-garden?id=1'", "href='/app/edit-garden?form[id]=1'",
                 "<form action='/app/delete-garden?id=1' method='post'>", "3 of 3 results",
                 ">Name</th>"},
                {"No items to show"}},
           Case{0, "/app/list-gardens", 0, {"No items to show", "0 of 0 results"}, {}},
           Case{20, "/app/list-gardens", 15, {"15 of 20 results"}, {}},
           Case{20, "/app/list-gardens?page=2", 5, {}, {}},
           Case{20, "/app/list-gardens?filters[fields][name][contains]=Rose", 2,
                {"Rose 01", "Rose 12"}, {"Garden 03"}},
           Case{3, "/app/list-gardens?columns[visibility][name]=false", 3, {">Picture</th>"},
                {">Name</th>", "Garden 02"}},
       }) {
    app_routes::testing::LoggedInApp app;
    for (int i = 1; i <= k.stored; ++i) {
      // Zero-padded names: i=1 gives "Rose 01", i=12 gives "Rose 12", and i=3 gives "Garden 03".
      // The "contains Rose" filter therefore finds exactly 2 rows.
      app.Garden((i == 1 || i == 12 ? "Rose " : "Garden ") + std::string(i < 10 ? "0" : "") +
                 std::to_string(i));
    }
    const auto res = app.Get(k.target);
    ASSERT_EQ(res.status, 200) << k.target << "\n" << res.body.substr(0, 400);
    EXPECT_EQ(res.body.rfind("<!DOCTYPE html>\n", 0), 0u);
    // Each row has exactly one show link, so counting the links counts the rows.
    EXPECT_EQ(Occurrences(res.body, "href='/app/show-garden?id="), k.rows) << k.target;
    for (const auto& part : k.present) EXPECT_EQ(Occurrences(res.body, part), 1) << k.target << ": " << part;
    for (const auto& part : k.absent) EXPECT_EQ(Occurrences(res.body, part), 0) << k.target << ": " << part;
  }
}

TEST(ListGardensAppRouteTest, NamesAreTextAndLoginIsRequired) {
  app_routes::testing::LoggedInApp app;
  app.Garden("<b>x</b>");
  const auto res = app.Get("/app/list-gardens");
  // The stored markup comes back escaped once and never as raw tags.
  EXPECT_EQ(Occurrences(res.body, "&lt;b&gt;x&lt;/b&gt;"), 1);
  EXPECT_EQ(Occurrences(res.body, "<b>x"), 0);

  EXPECT_EQ(app.Send("POST", "/app/list-gardens").status, 404);
  app.cookie.clear();
  // Only "not 200" is required; the exact status of an anonymous request is left open.
  EXPECT_NE(app.Get("/app/list-gardens").status, 200);
}
