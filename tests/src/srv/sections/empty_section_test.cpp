/*
 * Checks that an empty section given only a kit renders as a bare section element with no
 * attributes and no children.
 */
#include "src/srv/sections/empty_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"

namespace {

TEST(EmptySectionTest, PlaceholderIsABareSection) {
  const sections::EmptySection s{.Kit = std::make_shared<kit::Kit>(kit::Make())};
  EXPECT_EQ(goc::Render(s.H(0)), "<section></section>");
}

}  // namespace
