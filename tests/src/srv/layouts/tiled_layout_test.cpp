#include "src/srv/layouts/tiled_layout.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"
#include "tests/src/srv/layouts/layout_fixture.hpp"

namespace layouts {
namespace {

TEST(TiledLayoutTest, TheColumnBecomesThePageContent) {
  testing::LayoutBench bench("prod");
  const TiledLayout tiled{.Kit = bench.Kit, .Layout = bench.Layout};
  LayoutMod mod;
  mod.Content = goc::H("p", "replaced");
  const std::string page =
      goc::Render(tiled.H(goc::H("div", goc::Attr{{"class", "flex flex-col space-y-4"}}), mod));
  EXPECT_NE(page.find("<main class='mx-auto container mb-8 mt-6'>"
                      "<div class='flex flex-col space-y-4'></div></main>"),
            std::string::npos);
  EXPECT_EQ(page.find("replaced"), std::string::npos);
}

}  // namespace
}  // namespace layouts
