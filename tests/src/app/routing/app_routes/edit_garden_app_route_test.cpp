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

// A misuse raises a bare text, not an error value: no environment, the development one
// included, answers more than a bare 500 (deleting a garden that is not there, an integer filter
// that is not a number on a list page or through the API). A filter key that the list does not
// allow is an error value: the development environment still shows the error page.
TEST(EditGardenAppRouteTest, AMisuseAnswersABare500EvenInDevelopment) {
  struct Case {
    std::string method, target, body;
    bool errorPage;  // in "dev"
  };
  const std::string integerFilter =
      R"({"filters":[{"Type":"fields","Key":"size","Operation":"eq","Value":"abc"}]})";
  for (const Case& k : {Case{"POST", "/app/delete-garden?id=999", "", false},
                        Case{"GET", "/app/list-plants?filters[fields][size][eq]=abc", "", false},
                        Case{"GET", "/app/list-plants?filters[fields][size][neq]=1.5", "", false},
                        Case{"POST", "/api/v1/list-plants", integerFilter, false},
                        Case{"GET", "/app/list-plants?filters[fields][colour][eq]=x", "", true}}) {
    for (const std::string env : {"dev", "test", "prod"}) {
      app_routes::testing::LoggedInApp app(env);
      ::testing::internal::CaptureStderr();
      const auto res =
          app.Send(k.method, k.target, k.body, k.body.empty() ? "" : "application/json");
      ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(res.status, 500) << env << " " << k.target;
      if (k.errorPage && env == "dev") {
        EXPECT_EQ(res.headers.Get("Content-Type"), "text/html; charset=utf-8") << k.target;
        EXPECT_EQ(res.body.rfind("<!DOCTYPE html>\n", 0), 0u) << k.target;
        continue;
      }
      EXPECT_EQ(res.body, "") << env << " " << k.target;
      EXPECT_FALSE(res.headers.Has("Content-Type"))
          << env << " " << k.target << " " << res.headers.Get("Content-Type");
    }
  }
}
