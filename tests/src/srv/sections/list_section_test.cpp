/*
 * Tests the generic list section through the gardens and plants list pages and the gardens list
 * title. Sections wires each section with a urler, a kit and a list presenter. The test feeds
 * rows, a pagination and the presenter's own columns, wrapped by Listed as the list action hands
 * them over.
 */
#include "src/srv/sections/list_section.hpp"
#include "src/srv/sections/list_section_impl.hpp"

#include <gtest/gtest.h>

#include <string>

#include "src/dat/maes/list_gardens_mae_out.hpp"
#include "src/dat/maes/list_plants_mae_out.hpp"

#include "src/srv/sections/list_gardens/list_section.hpp"
#include "src/srv/sections/list_gardens/title_section.hpp"
#include "src/srv/sections/list_plants/list_section.hpp"
#include "tests/src/srv/sections/section_services.hpp"

using sections_test::Has;

// The width rule counts every column, hidden ones too; seven or more columns get none.
TEST(ListSectionTest, ColumnWidthsCountHiddenColumns) {
  sections_test::Sections s;
  maes::ListGardensMaeOut gardens;
  gardens.In = std::make_shared<maes::ListGardensMaeIn>();
  gardens.In->Context.Location = "/app/list-gardens?columns[visibility][name]=false";
  auto section = s.Wire<sections::list_gardens::ListSection>();
  gardens.Response.Gardens = sections_test::Rows<mdl::Garden>(1, "Rose bed");
  gardens.Response.GardensPagination = sections_test::Page(1, 1, 15);
  auto columns = section->Presenter->Columns("main");
  // Hiding the first column, name, drops its header and cells but not its share of the width.
  columns.front().Hidden = true;
  gardens.Response.List.Columns = sections_test::Listed(columns);
  const std::string html = goc::Render(section->H(gardens));
  EXPECT_TRUE(html.rfind("<section class=''>", 0) == 0) << html.substr(0, 40);
  // Four columns, the hidden name included, give w-1/4 each; the plants list below has nine
  // columns and gets no width class.
  EXPECT_TRUE(Has(html, "w-1/4")) << "_id, name (hidden), picture, _actions";
  EXPECT_FALSE(Has(html, ">Name</th>"));
  EXPECT_FALSE(Has(html, "Rose bed"));
  EXPECT_TRUE(Has(html, ">Picture</th>"));
  // The row actions still use the record id 1 while the name column is hidden.
  EXPECT_TRUE(Has(html, "href='/app/show-garden?id=1'"));

  maes::ListPlantsMaeOut plants;
  plants.In = std::make_shared<maes::ListPlantsMaeIn>();
  auto plantSection = s.Wire<sections::list_plants::ListSection>();
  // A total of zero with no rows makes the empty message appear.
  plants.Response.PlantsPagination = sections_test::Page(0, 1, 15);
  plants.Response.List.Columns = sections_test::Listed(plantSection->Presenter->Columns("main"));
  const std::string plantHtml = goc::Render(plantSection->H(plants));
  EXPECT_FALSE(Has(plantHtml, "w-1/")) << "nine columns";
  EXPECT_TRUE(Has(plantHtml, "No items to show"));
}

TEST(ListSectionTest, TitleLinksToTheCreationPage) {
  sections_test::Sections s;
  maes::ListGardensMaeOut out;
  // The expected title is built from the kit component directly: a flex section holding the H1 and
  // a secondary link to the new garden page.
  EXPECT_EQ(goc::Render(s.Wire<sections::list_gardens::TitleSection>()->H(out)),
            goc::Render(s.kit->Component->Ccs(
                "section", "flex justify-between",
                {s.kit->Atoms.Headers.Header->H1("List gardens"),
                 s.kit->Atoms.Buttons.Button->SecondaryLink("New garden", "/app/new-garden")})));
}
