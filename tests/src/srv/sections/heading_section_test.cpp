/*
 * Checks that several pages' title sections render only a flex section holding one level-one
 * heading with the page title. headingRendered builds any such section from a fresh urler and a
 * shared kit and renders H with 0 as its argument. headingExpected wraps a title in the exact
 * expected markup.
 */
#include "src/srv/sections/heading_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"
#include "src/srv/sections/display_weather_forecast/display_section.hpp"
#include "src/srv/sections/display_weather_forecast/title_section.hpp"
#include "src/srv/sections/edit_seed_program/title_section.hpp"
#include "src/srv/sections/new_garden/title_section.hpp"
#include "src/srv/sections/see_renew_orders/title_section.hpp"

namespace {

template <class Section>
std::string headingRendered() {
  // The static belongs to each Section instantiation, so each title type builds its kit once.
  static const auto kit = std::make_shared<kit::Kit>(kit::Make());
  const Section s{.AppUrler = std::make_shared<urlers::AppUrler>(), .Kit = kit};
  return goc::Render(s.H(0));
}

std::string headingExpected(const std::string& title) {
  return "<section class='flex justify-between'><h1 aria-level='1' "
         "class='text-xl font-semibold text-gray-800' role='heading'>" +
         title + "</h1></section>";
}

TEST(HeadingSectionTest, TitleIsTheLevelOneHeadingAlone) {
  // Titles are compared exactly as each page writes them, so capitalization differs between pages,
  // such as Renew Orders and Edit seed program.
  EXPECT_EQ(headingRendered<sections::new_garden::TitleSection>(), headingExpected("New garden"));
  EXPECT_EQ(headingRendered<sections::edit_seed_program::TitleSection>(),
            headingExpected("Edit seed program"));
  EXPECT_EQ(headingRendered<sections::see_renew_orders::TitleSection>(),
            headingExpected("Renew Orders"));
  EXPECT_EQ(headingRendered<sections::display_weather_forecast::TitleSection>(),
            headingExpected("Weather Forecast"));
}

}  // namespace
