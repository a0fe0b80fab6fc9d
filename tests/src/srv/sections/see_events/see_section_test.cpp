/*
 * Tests that the events section lists stored events by name, using a storage wired as the
 * application container wires it. seeEventsRendered builds the section from the container's kit
 * and event fetcher and renders it with a background context. Each call therefore reads the events
 * stored at that moment.
 */
#include "src/srv/sections/see_events/see_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"
#include "tests/src/app/container/wired_storage.hpp"

namespace {

std::string seeEventsRendered(wired_test::WiredStorage& w) {
  const sections::see_events::SeeSection s{.Kit = w.c.Kit, .EventFetcher = w.c.EventFetcher};
  maes::SeeEventsMaeOut out;
  out.Ctx = &ctx::Background();
  return goc::Render(s.H(out));
}

TEST(SeeEventsSeeSectionTest, ListsEveryEventByNameInStorageOrder) {
  wired_test::WiredStorage w;
  // Before any insert, the list under the Last ones heading is an empty div.
  const std::string empty = seeEventsRendered(w);
  EXPECT_NE(empty.find("Last ones</h2></div><div></div></div></section>"), std::string::npos)
      << empty;

  // Three events inserted in this order must come out in the same order, one div each.
  for (const char* what : {"create_garden", "update_garden", "create_plant"})
    w.Insert("INSERT INTO events(what, who, why, resource_id, resource_type) VALUES (?, 'qorlu', "
             "'', '1', 'garden')",
             {what});
  const std::string html = seeEventsRendered(w);
  EXPECT_NE(html.find("<div><div>create_garden</div><div>update_garden</div>"
                      "<div>create_plant</div></div>"),
            std::string::npos)
      << html;
}

}  // namespace
