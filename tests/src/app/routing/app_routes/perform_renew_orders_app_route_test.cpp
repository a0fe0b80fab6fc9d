/*
 * Posts the renew-orders wizard and fetches tool pages through the whole logged-in engine. A
 * multipart post with an empty step re-renders the wizard with status 200, the form error and the
 * posted values. A full url-encoded post up to step 3 redirects home and flashes its title for the
 * next page. The last test creates a garden, then checks that the event page lists it and that the
 * other tool pages answer 200.
 */
#include "src/app/routing/app_routes/perform_renew_orders_app_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/app_routes/logged_in_app.hpp"

namespace {

using app_routes::testing::LoggedInApp;

TEST(PerformRenewOrdersAppRouteTest, InvalidWizardIsShownAgainWithWhatWasPosted) {
  LoggedInApp app;
  // The empty step leaves the wizard invalid, while the address still has to come back as the
  // field's value.
  const auto page = app.PostMultipart("/app/perform-renew-orders",
                                      {{"form[step]", ""}, {"form[step2][address]", "Elm road"}});
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_NE(page.body.find("There are errors in the form"), std::string::npos);
  EXPECT_NE(page.body.find("Cannot submit form"), std::string::npos);
  EXPECT_NE(page.body.find("value='Elm road'"), std::string::npos);
  EXPECT_NE(page.body.find("action='/app/perform-renew-orders'"), std::string::npos);
  // Shown, not kept for the next page.
  EXPECT_EQ(app.FlashesAfter(page), "");
}

TEST(PerformRenewOrdersAppRouteTest, FullWizardRedirectsHomeWithItsFlash) {
  LoggedInApp app;
  // Fills steps 1 to 3 with indexed crop and email entries and sets form[step]=3.
  const auto done = app.PostUrlEncoded(
      "/app/perform-renew-orders",
      "form[step]=3&form[step1][crops][0][plant_id]=4&form[step1][crops][0][quantity]=2"
      "&form[step2][address]=Elm&form[step2][country]=FR&form[step3][emails][0][email]=a@b.c");
  ASSERT_EQ(done.status, 302) << done.body;
  EXPECT_EQ(done.headers.Get("Location"), "/app/");
  EXPECT_EQ(app.FlashesAfter(done), "[Renew Orders performed]");
}

TEST(PerformRenewOrdersAppRouteTest, ToolPagesShowTheirSections) {
  LoggedInApp app;
  // Creating a garden records a create_garden event, which the events page must then list.
  app.PostMultipart("/app/create-garden", {{"form[name]", "Rose bed"}});
  const auto events = app.Get("/app/see-events");
  ASSERT_EQ(events.status, 200) << events.body;
  EXPECT_NE(events.body.find("<div>create_garden</div>"), std::string::npos) << events.body;

  // A wizard prefilled from the query shows the value without reporting form errors.
  const auto wizard = app.Get("/app/see-renew-orders?form[step2][address]=Elm");
  ASSERT_EQ(wizard.status, 200) << wizard.body;
  EXPECT_NE(wizard.body.find("value='Elm'"), std::string::npos);
  EXPECT_EQ(wizard.body.find("There are errors in the form"), std::string::npos);

  for (const char* tool : {"/app/display-weather-forecast", "/app/overview-storage",
                           "/app/see-planner"}) {
    EXPECT_EQ(app.Get(tool).status, 200) << tool;
  }
}

}  // namespace
