/*
 * Tests the related list sections that show garden tasks on the detail pages of a garden and of a
 * plantation. relatedListHtml fills a detail output for record 7 with a given number of rows and a
 * pagination total. It wires the section through Sections and renders it. The tests then search
 * the markup for links narrowed to the parent through its key, garden_id or plantation_id.
 */
#include "src/srv/sections/related_list_section.hpp"
#include "src/srv/sections/related_list_section_impl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/dat/maes/show_garden_mae_out.hpp"
#include "src/dat/maes/show_plantation_mae_out.hpp"
#include "src/srv/sections/show_garden/garden_tasks_list_section.hpp"
#include "src/srv/sections/show_plantation/garden_tasks_list_section.hpp"
#include "tests/src/srv/sections/section_services.hpp"

namespace {

template <class Section, class Out>
std::string relatedListHtml(Out& out, int rows, std::int64_t total) {
  sections_test::Sections s;
  out.In = std::make_shared<typename decltype(out.In)::element_type>();
  out.In->Request.Id = "7";
  out.In->Context.Location = "/app/show-x?id=7";
  out.Response.GardenTasks = sections_test::Rows<mdl::GardenTask>(rows, "Weed");
  // Page 1 at 25 per page; the total is set apart from the rows, so a test can declare more rows
  // than it supplies.
  out.Response.GardenTasksPagination = sections_test::Page(total, 1, 25);
  return goc::Render(s.Wire<Section>()->H(out));
}

}  // namespace

TEST(RelatedListSectionTest, LinksNarrowToTheShownEntity) {
  struct Case {
    std::string html, key;
  };
  maes::ShowGardenMaeOut garden;
  maes::ShowPlantationMaeOut plantation;
  for (const Case& c :
       {Case{relatedListHtml<sections::show_garden::GardenTasksListSection>(garden, 0, 0), "garden_id"},
        Case{relatedListHtml<sections::show_plantation::GardenTasksListSection>(plantation, 0, 0),
             "plantation_id"}}) {
    // The new link presets the parent key as a form field and the list link filters on it with eq.
    // The table's garden_tasks name appears with its quotes escaped as &#39;.
    for (const std::string& part : std::vector<std::string>         {"href='/app/new-garden-task?form[" + c.key + "]=7'",
          "href='/app/list-garden-tasks?filters[fields][" + c.key + "][eq]=7'", ">Garden Task</h2>",
          "No items to show", "0 of 0 results", "table(&#39;garden_tasks&#39;)"}) {
      EXPECT_TRUE(sections_test::Has(c.html, part)) << part;
    }
    // A related list draws no filter controls, whose markup would contain filters[fields][' .
    EXPECT_FALSE(sections_test::Has(c.html, "filters[fields]['")) << "no filter controls";
  }
}

// Past the first 25 rows the page links lead to the kind's list narrowed to the parent, which
// pages; the detail page itself would only show the same first rows again.
TEST(RelatedListSectionTest, PageLinksLeadToTheNarrowedList) {
  maes::ShowGardenMaeOut garden;
  // Twenty-five rows out of thirty leave five for a second page, so the page link carries page=2.
  const std::string html =
      relatedListHtml<sections::show_garden::GardenTasksListSection>(garden, 25, 30);
  EXPECT_TRUE(sections_test::Has(html, "25 of 30 results"));
  // The kit writes the query of its page links escaped.
  EXPECT_TRUE(sections_test::Has(
      html, "href='/app/list-garden-tasks?filters%5Bfields%5D%5Bgarden_id%5D%5Beq%5D=7&amp;page=2'"))
      << html.substr(html.find("<nav"));
  // No link leads back to the detail page's own location.
  EXPECT_FALSE(sections_test::Has(html, "show-x"));
}
