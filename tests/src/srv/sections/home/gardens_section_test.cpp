/*
 * Checks that the home gardens section, given a default home output, renders as a bare empty
 * section element.
 */
#include "src/srv/sections/home/gardens_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"

namespace sections::home {
namespace {

TEST(GardensSectionTest, AnEmptySection) {
  GardensSection section{std::make_shared<kit::Kit>(kit::Make())};
  EXPECT_EQ(goc::Render(section.H(maes::HomeMaeOut{})), "<section></section>");
}

}  // namespace
}  // namespace sections::home
