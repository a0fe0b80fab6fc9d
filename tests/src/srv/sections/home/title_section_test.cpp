/*
 * Checks that the home title section renders the Home heading followed by a row of two secondary
 * links, to the weather forecast and to the renew orders pages. The expected markup is built from
 * the same kit atoms, so the test follows their output instead of a fixed string.
 */
#include "src/srv/sections/home/title_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"

namespace sections::home {
namespace {

TEST(TitleSectionTest, HeadingThenTheLinksToTheWeatherForecastAndTheRenewOrders) {
  const auto kit = std::make_shared<kit::Kit>(kit::Make());
  TitleSection section{std::make_shared<urlers::AppUrler>(), kit};
  const maes::HomeMaeOut out;
  const auto& button = *kit->Atoms.Buttons.Button;
  const std::string expected =
      "<section class='flex justify-between'>" +
      goc::Render(kit->Atoms.Headers.Header->H1("Home")) +
      "<div class='flex flex-row space-x-2'>" +
      goc::Render(button.SecondaryLink("Weather forecast", "/app/display-weather-forecast")) +
      goc::Render(button.SecondaryLink("Renew orders", "/app/see-renew-orders")) +
      "</div></section>";
  EXPECT_EQ(goc::Render(section.H(out)), expected);
  // The H1 atom must really yield the Home heading, so the equality above cannot pass with empty
  // atom output on both sides.
  EXPECT_NE(expected.find(">Home</h1>"), std::string::npos);
}

}  // namespace
}  // namespace sections::home
