/*
 * Tests the show sections: the wording eventLine gives each event kind, the garden card with its
 * escaped fields and event history, the garden title's edit link and the garden task card.
 * Sections wires each section with a show presenter. Events are added to the output between two
 * renders, so the same section is drawn first without history and then with it.
 */
#include "src/srv/sections/show_section.hpp"

#include <gtest/gtest.h>

#include <string>

#include "src/dat/maes/show_garden_mae_out.hpp"
#include "src/dat/maes/show_garden_task_mae_out.hpp"
#include "src/srv/sections/show_garden/show_section.hpp"
#include "src/srv/sections/show_garden/title_section.hpp"
#include "src/srv/sections/show_garden_task/show_section.hpp"
#include "tests/src/srv/sections/section_services.hpp"

using sections_test::Has;

TEST(ShowSectionTest, EventLines) {
  const auto when = tempo::Instant::FromCivil(2024, 3, 5, 14, 7);
  struct Case {
    const char* what;
    std::string line;
  };
  // Create gives Created at and update gives Updated at; renew gets neither prefix. Each line
  // shows the date day first, without the time.
  for (const Case& c : {Case{"create_garden", "Created at 05/03/2024 by qorlu"},
                        Case{"update_garden", "Updated at 05/03/2024 by qorlu"},
                        Case{"renew_garden", "05/03/2024 by qorlu"}}) {
    mdl::Event e;
    e.What = c.what;
    e.Who = "qorlu";
    e.When = when;
    EXPECT_EQ(sections::show_garden::ShowSection::eventLine(e), c.line);
  }
}

TEST(ShowSectionTest, CardAndHistory) {
  sections_test::Sections s;
  maes::ShowGardenMaeOut out;
  out.In = std::make_shared<maes::ShowGardenMaeIn>();
  out.In->Request.Id = "012";
  out.Response.Garden = std::make_shared<mdl::Garden>();
  out.Response.Garden->Id = "12";
  out.Response.Garden->Name = "<b>x</b>";
  out.Response.Garden->UpdatedAt = tempo::Instant::FromCivil(2024, 3, 5, 14, 7);
  const auto section = s.Wire<sections::show_garden::ShowSection>();
  const std::string bare = goc::Render(section->H(out));
  // The name's tags must come out escaped.
  EXPECT_TRUE(Has(bare, "&lt;b&gt;x&lt;/b&gt;")) << bare;
  EXPECT_FALSE(Has(bare, "<b>x"));
  // The card shows the update time down to the minute, while event lines show only the date.
  EXPECT_TRUE(Has(bare, "05/03/2024 14:07"));
  EXPECT_TRUE(Has(bare, "qorlu"));
  EXPECT_TRUE(Has(bare, "<div></div>")) << "no events: a bare div";

  for (const char* what : {"create_garden", "update_garden"}) {
    auto e = std::make_shared<mdl::Event>();
    e->What = what;
    e->Who = "ana";
    e->When = out.Response.Garden->UpdatedAt;
    out.Response.Events.push_back(e);
  }
  const std::string withEvents = goc::Render(section->H(out));
  EXPECT_TRUE(Has(withEvents, "<div class='flex flex-col divide-y divide-scale-3 text-scale-6'>"
                              "<div class='py-4'>Created at 05/03/2024 by ana</div>"
                              "<div class='py-4'>Updated at 05/03/2024 by ana</div></div>"))
      << withEvents;

  const std::string title = goc::Render(s.Wire<sections::show_garden::TitleSection>()->H(out));
  EXPECT_TRUE(Has(title, ">Show garden</h1>")) << title;
  // The request id 012 differs from the record's 12, and the edit link keeps the requested form
  // with its leading zero.
  EXPECT_TRUE(Has(title, "href='/app/edit-garden?form[id]=012'")) << "the id as requested";

  maes::ShowGardenTaskMaeOut task;
  task.In = std::make_shared<maes::ShowGardenTaskMaeIn>();
  task.Response.GardenTask = std::make_shared<mdl::GardenTask>();
  const std::string card =
      goc::Render(s.Wire<sections::show_garden_task::ShowSection>()->showCardContent(task));
  EXPECT_TRUE(Has(card, "start date")) << card;
  EXPECT_FALSE(Has(card, "garden_id"));
}
