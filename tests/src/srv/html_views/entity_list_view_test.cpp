/*
 * Renders the garden list page by running ListGardensMae on a request and passing its output to
 * ListGardensView. Each case sets how many gardens are stored, the page, the filters and the
 * columns. Each then checks that the page frame appears exactly once, counts the rows by their
 * show links, and looks for fragments that must or must not appear.
 */
#include "src/srv/html_views/entity_list_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ornavo/goc/render.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

struct ListViewCase {
  const char* what;
  // stored is how many gardens are created first, and rows is how many show links the page must
  // then contain.
  int stored;
  std::int64_t page;
  std::vector<fetcher::RawFilter> filters;
  std::vector<presenter::Column> columns;
  int rows;
  std::vector<std::string> present, absent;
};

int listViewCount(const std::string& html, const std::string& part) {
  int n = 0;
  // The search restarts one character past each match, so overlapping occurrences are counted too.
  for (auto at = html.find(part); at != std::string::npos; at = html.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// The garden list page as the list action and the view of the container make it.
TEST(EntityListViewTest, GardensPage) {
  const std::vector<std::string> frame = {
      ">List gardens</h1>", "x-data='table(&#39;gardens&#39;)'",
      "href='/app/new-garden'", "<div class='flex flex-col space-y-4'><section"};
  // With 20 stored, page 0 shows 15 rows and "15 of 20 results", and page 2 shows the remaining 5.
  // The contains filter on name keeps only gardens 1 and 12. Hiding the name column drops its
  // header and the names, but leaves the Picture header.
  for (const ListViewCase& k : {
           ListViewCase{"three", 3, 0, {}, {}, 3,
                        {"href='/app/show-garden?id=1'", "href='/app/edit-garden?form[id]=1'",
                         "<form action='/app/delete-garden?id=1' method='post'>", "3 of 3 results",
                         ">Name</th>"},
                        {"No items to show"}},
           ListViewCase{"empty", 0, 0, {}, {}, 0, {"No items to show", "0 of 0 results"}, {}},
           ListViewCase{"first page", 20, 0, {}, {}, 15, {"15 of 20 results"}, {}},
           ListViewCase{"second page", 20, 2, {}, {}, 5, {}, {}},
           ListViewCase{"contains", 20, 0, {{"fields", "name", "contains", "Rose"}}, {}, 2,
                        {"Rose 1", "Rose 12"}, {"Garden 3<"}},
           ListViewCase{"name hidden", 3, 0, {}, {{.Key = "name", .Hidden = true}}, 3, {">Picture</th>"},
                        {">Name</th>", "Garden 2"}},
       }) {
    action_test::Actions a;
    for (int i = 1; i <= k.stored; ++i) {
      // Gardens 1 and 12 are named "Rose ...", so the "contains Rose" case matches exactly two
      // rows.
      const std::string name = (i == 1 || i == 12 ? "Rose " : "Garden ") + std::to_string(i);
      a.Store<mdl::Garden>(*a.c.GardenHandler, name);
    }
    auto in = std::make_shared<mae::ListGardensMae::In>();
    in->Request = {.Page = k.page, .Filters = k.filters, .Columns = k.columns};
    in->Context.Location = "/app/list-gardens";
    auto [out, err] = a.c.ListGardensMae->Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr) << k.what;
    const std::string html = goc::Render(a.c.ListGardensView->H(*out));
    EXPECT_EQ(listViewCount(html, "href='/app/show-garden?id="), k.rows) << k.what;
    for (const auto& part : frame) EXPECT_EQ(listViewCount(html, part), 1) << k.what << ": " << part;
    for (const auto& part : k.present) EXPECT_NE(html.find(part), std::string::npos) << k.what << ": " << part;
    for (const auto& part : k.absent) EXPECT_EQ(html.find(part), std::string::npos) << k.what << ": " << part;
  }
}

TEST(EntityListViewTest, MarkupInANameIsText) {
  action_test::Actions a;
  // A name containing markup must appear escaped, never as a live tag.
  a.Store<mdl::Garden>(*a.c.GardenHandler, "<b>x</b>");
  auto in = std::make_shared<mae::ListGardensMae::In>();
  auto [out, err] = a.c.ListGardensMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  const std::string html = goc::Render(a.c.ListGardensView->H(*out));
  EXPECT_NE(html.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>x"), std::string::npos);
}
