#include "src/srv/sections/home/grid_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"
#include "tests/src/srv/sections/home/card_markup.hpp"

namespace sections::home {
namespace {

using testing::CardMarkup;

TEST(GridSectionTest, SevenCardsEachALinkToItsListPageWithItsCount) {
  GridSection section{std::make_shared<urlers::AppUrler>(),
                      std::make_shared<kit::Kit>(kit::Make())};
  maes::HomeMaeOut out;
  out.Response.GardenCount = 1234;
  out.Response.UserCount = 1;
  const std::string expected =
      "<section><div class='grid grid-cols-1 md:grid-cols-3 lg:grid-cols-4 gap-4'>" +
      CardMarkup("Gardens", "/app/list-gardens", "1234") +
      CardMarkup("Garden Tasks", "/app/list-garden-tasks", "0") +
      CardMarkup("Plants", "/app/list-plants", "0") +
      CardMarkup("Plant Tasks", "/app/list-plant-tasks", "0") +
      CardMarkup("Plantations", "/app/list-plantations", "0") +
      CardMarkup("Seed Programs", "/app/list-seed-programs", "0") +
      CardMarkup("Users", "/app/list-users", "1") + "</div></section>";
  EXPECT_EQ(goc::Render(section.H(out)), expected);
}

}  // namespace
}  // namespace sections::home
