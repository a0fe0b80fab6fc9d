/*
 * Tests EntityTable::rowCell for a garden table. A row of another model type raises. A data column
 * draws a left-aligned cell, any other kind an empty cell, and the action column draws show, edit
 * and delete targets keyed by the row id.
 */
#include "src/srv/sections/entity_table.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/mdl/garden.hpp"
#include "src/mdl/plant.hpp"
#include "tests/src/srv/sections/section_services.hpp"

TEST(EntityTableTest, RowsOfAnotherKindAreRefused) {
  sections_test::Sections s;
  const auto presenter = s.List<mdl::Garden>();
  const sections::EntityTable<mdl::Garden> table{*s.urler, *s.kit, *presenter};
  mdl::Plant plant;
  EXPECT_THROW(table.rowCell(plant, html_bridge::KitColumn{.Key = "name", .Kind = "data"}),
               fault::Raised);

  mdl::Garden garden;
  garden.Id = "12";
  garden.Name = "<b>x</b>";
  struct Case {
    const char* kind;
    const char* expected;
  };
  // In either case the raw <b> of the name must not reach the output.
  for (const Case& c : {Case{"data", "<td class='p-3 text-left'>"}, Case{"other", "<td></td>"}}) {
    const std::string html =
        goc::Render(table.rowCell(garden, html_bridge::KitColumn{.Key = "name", .Kind = c.kind}));
    EXPECT_EQ(html.rfind(c.expected, 0), 0u) << html;
    EXPECT_FALSE(sections_test::Has(html, "<b>")) << html;
  }
  const std::string actions = goc::Render(
      table.rowCell(garden, html_bridge::KitColumn{.Key = "_actions", .Kind = "action"}));
  // Delete is a form posting to the delete route, not an anchor, and all three actions sit in one
  // flex row.
  for (const char* part : {"href='/app/show-garden?id=12'", "href='/app/edit-garden?form[id]=12'",
                           "<form action='/app/delete-garden?id=12' method='post'>",
                           "<div class='flex space-x-2'>"}) {
    EXPECT_TRUE(sections_test::Has(actions, part)) << part << "\n" << actions;
  }
}
