/*
 * Renders the show page of one garden by running ShowGardenMae and passing its output to
 * ShowGardenView. It checks the heading and the edit link, and that each of the two related lists
 * (garden tasks and plantations) appears once with its table, heading and a "new" link prefilled
 * with the garden id. It also checks how BreadcrumbEntity picks the entity out of the breadcrumb.
 */
#include "src/srv/html_views/entity_show_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ornavo/goc/render.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

int showViewCount(const std::string& html, const std::string& part) {
  int n = 0;
  for (auto at = html.find(part); at != std::string::npos; at = html.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(EntityShowViewTest, GardenPageWithItsRelatedLists) {
  action_test::Actions a;
  // A name containing markup lets the test check both the escaping and how many times the name
  // appears.
  const std::string id = a.Store<mdl::Garden>(*a.c.GardenHandler, "<b>x</b>");
  auto in = std::make_shared<mae::ShowGardenMae::In>();
  in->Request.Id = id;
  in->Context.Location = "/app/show-garden?id=" + id;
  auto [out, err] = a.c.ShowGardenMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  const std::string html = goc::Render(a.c.ShowGardenView->H(*out));
  for (const std::string part :
       {">Show garden</h1>", "href='/app/edit-garden?form[id]=1'",
        "table(&#39;garden_tasks&#39;)", "table(&#39;plantations&#39;)", ">Garden Task</h2>",
        ">Plantation</h2>", "href='/app/new-garden-task?form[garden_id]=1'",
        "href='/app/new-plantation?form[garden_id]=1'", "style='width: 320px;'"}) {
    EXPECT_EQ(showViewCount(html, part), 1) << part;
  }
  // The name stands on the card and again as the last item of the trail.
  EXPECT_EQ(showViewCount(html, "&lt;b&gt;x&lt;/b&gt;"), 2);
  EXPECT_EQ(html.find("<b>x"), std::string::npos);
  // Both related lists are empty, so each shows its own "0 of 0 results".
  EXPECT_EQ(showViewCount(html, "0 of 0 results"), 2);
}

TEST(EntityShowViewTest, BreadcrumbEntityOnlyOfTheViewsKind) {
  out_extra::OutExtra extra;
  // With an empty breadcrumb the result is null, with a Plant item it is still null, and once that
  // item is a Garden the same pointer comes back.
  EXPECT_EQ(html_views::BreadcrumbEntity<mdl::Garden>(extra), nullptr);
  extra.Navigation.Breadcrumb.Items.emplace_back(std::make_shared<mdl::Plant>());
  EXPECT_EQ(html_views::BreadcrumbEntity<mdl::Garden>(extra), nullptr);
  auto garden = std::make_shared<mdl::Garden>();
  extra.Navigation.Breadcrumb.Items.front() = garden;
  EXPECT_EQ(html_views::BreadcrumbEntity<mdl::Garden>(extra), garden.get());
}
