#include "src/app/routing/app_routes/edit_garden_app_route.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/src/app/routing/app_routes/logged_in_app.hpp"

using app_routes::testing::Occurrences;

// An edit page for a garden that is not there fails in the action; only the development
// environment shows why, and never with the login token.
TEST(EditGardenAppRouteTest, MissingGardenShowsTheErrorPageOnlyInDevelopment) {
  for (const std::string env : {"dev", "test", "prod"}) {
    app_routes::testing::LoggedInApp app(env);
    const std::string token = app.cookie.substr(app.cookie.find('=') + 1);
    const auto res = app.Get("/app/edit-garden?form[id]=999&token=" + token);
    ASSERT_EQ(res.status, 500) << env;
    if (env != "dev") {
      EXPECT_EQ(res.body, "") << env;
      continue;
    }
    for (const std::string part :
         {"<div class='text-2xl font-bold text-white mb-3'>No entity</div>", ">Stack Trace<",
          ">Logs<", ">Record<", ">HTTP<", ">Routing<", "form[id]", "999"}) {
      EXPECT_NE(res.body.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(Occurrences(res.body, token), 0);
  }
}

// Deleting a garden that is not there raises a bare text, not an error value: no environment,
// the development one included, answers more than a bare 500.
TEST(EditGardenAppRouteTest, DeletingAMissingGardenAnswersABare500EvenInDevelopment) {
  for (const std::string env : {"dev", "test", "prod"}) {
    app_routes::testing::LoggedInApp app(env);
    const auto res = app.Send("POST", "/app/delete-garden?id=999");
    EXPECT_EQ(res.status, 500) << env;
    EXPECT_EQ(res.body, "") << env;
    EXPECT_FALSE(res.headers.Has("Content-Type")) << env << res.headers.Get("Content-Type");
  }
}
