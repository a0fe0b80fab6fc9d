/*
 * Checks that the home grid section draws seven cards in a fixed order inside one grid div, each
 * linking to its list page with its count from the home output. gridSectionCard rebuilds the
 * expected card markup with the same text as CardMarkup.
 */
#include "src/srv/sections/home/grid_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"

namespace sections::home {
namespace {

std::string gridSectionCard(const std::string& name, const std::string& url,
                            const std::string& count) {
  // The comparison is exact, so the double space in the class list must match the rendered text.
  return "<a class='bg-scale-0 rounded-lg shadow flex flex-col cursor-pointer' href='" + url +
         "'><div class='my-5 mx-6  flex flex-row space-x-4 items-center'><div class='flex "
         "flex-row items-baseline space-x-2'><div class='text-xl'>" +
         name + "</div><div class='text-scale-6 text font-medium'>" + count +
         "</div></div></div></a>";
}

TEST(GridSectionTest, SevenCardsEachALinkToItsListPageWithItsCount) {
  GridSection section{std::make_shared<urlers::AppUrler>(),
                      std::make_shared<kit::Kit>(kit::Make())};
  maes::HomeMaeOut out;
  // Only the garden and user counts are set. The other five cards are expected to show 0, and 1234
  // is expected without grouping separators.
  out.Response.GardenCount = 1234;
  out.Response.UserCount = 1;
  const std::string expected =
      "<section><div class='grid grid-cols-1 md:grid-cols-3 lg:grid-cols-4 gap-4'>" +
      gridSectionCard("Gardens", "/app/list-gardens", "1234") +
      gridSectionCard("Garden Tasks", "/app/list-garden-tasks", "0") +
      gridSectionCard("Plants", "/app/list-plants", "0") +
      gridSectionCard("Plant Tasks", "/app/list-plant-tasks", "0") +
      gridSectionCard("Plantations", "/app/list-plantations", "0") +
      gridSectionCard("Seed Programs", "/app/list-seed-programs", "0") +
      gridSectionCard("Users", "/app/list-users", "1") + "</div></section>";
  EXPECT_EQ(goc::Render(section.H(out)), expected);
}

}  // namespace
}  // namespace sections::home
