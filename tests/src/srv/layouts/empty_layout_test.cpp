/*
 * Checks that the empty layout wraps a caller's body in an html element holding the page layout's
 * head, built from a zero mod, in both production and development, with no top bar, main or
 * palette around the body.
 */
#include "src/srv/layouts/empty_layout.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"
#include "tests/src/srv/layouts/layout_fixture.hpp"

namespace layouts {
namespace {

TEST(EmptyLayoutTest, TheHeadOfThePageLayoutAroundTheCallersBody) {
  for (const std::string env : {"prod", "dev"}) {
    testing::LayoutBench bench(env);
    EmptyLayout empty;
    empty.Kit = bench.Kit;
    empty.Layout = bench.Layout;
    const goc::HTML body = goc::H("body", goc::Attr{{"class", "theme-light bg-gray-50"}}, "hi");
    EXPECT_EQ(goc::Render(empty.H(body)),
              "<html lang='en'>" + goc::Render(bench.Layout->head(LayoutMod{})) +
                  "<body class='theme-light bg-gray-50'>hi</body></html>")
        << env;
  }
}

}  // namespace
}  // namespace layouts
