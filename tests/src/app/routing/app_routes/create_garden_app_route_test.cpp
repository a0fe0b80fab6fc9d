/*
 * Drives the garden pages of the whole logged-in application: the new-garden form, creation by a
 * multipart or a url-encoded post, update, delete and the edit page. Each test checks the answer's
 * status, its redirect location and the flash titles its session holds, then reads the database
 * directly to confirm the stored row or recorded event. A flash shows on the page the redirect
 * leads to and is gone from the page after that.
 */
#include "src/app/routing/app_routes/create_garden_app_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/app_routes/logged_in_app.hpp"

namespace {

using app_routes::testing::LoggedInApp;

TEST(CreateGardenAppRouteTest, NewGardenPageShowsTheFormWithoutErrors) {
  LoggedInApp app;
  const auto page = app.Get("/app/new-garden");
  ASSERT_EQ(page.status, 200) << page.body;
  // The form posts to the creation route as multipart; the hidden _redirect input and the option
  // leading back to the new-garden page belong to the same form.
  for (const char* part :
       {"action='/app/create-garden'", "enctype='multipart/form-data'", "name='form[name]'",
        "<input name='_redirect' type='hidden' value='' x-model='redirect' />",
        "<option value='/app/new-garden'>Another</option>"}) {
    EXPECT_NE(page.body.find(part), std::string::npos) << part;
  }
  // A first visit has posted nothing, so the page carries no error list.
  EXPECT_EQ(page.body.find("There are errors in the form"), std::string::npos);
}

TEST(CreateGardenAppRouteTest, CreateRedirectsToTheNewGardenWithItsEventAndFlash) {
  // The application's forms post multipart bodies; url-encoded ones are read alike.
  for (bool multipart : {true, false}) {
    LoggedInApp app;
    const auto done = multipart
                          ? app.PostMultipart("/app/create-garden", {{"form[name]", "Rose bed"}})
                          : app.PostUrlEncoded("/app/create-garden", "form%5Bname%5D=Rose+bed");
    ASSERT_EQ(done.status, 302) << done.body;
    // The new id is chosen by the database, so it is read back by name before the redirect can be
    // checked against it.
    const std::string id = app.Value("SELECT id FROM gardens WHERE name = 'Rose bed'");
    EXPECT_EQ(done.headers.Get("Location"), "/app/show-garden?id=" + id);
    EXPECT_EQ(app.Value("SELECT who FROM events WHERE what = 'create_garden' AND resource_id = '" +
                        id + "'"),
              "qorlu");
    EXPECT_EQ(app.FlashesAfter(done), "[New garden created]");
    // Following the redirect with the previous answer passed along shows the flash once; the next
    // page no longer carries it.
    const auto shown = app.Send("GET", done.headers.Get("Location"), "", "", &done);
    ASSERT_EQ(shown.status, 200) << shown.body;
    EXPECT_NE(shown.body.find("New garden created"), std::string::npos);
    EXPECT_EQ(app.Send("GET", "/app/new-garden", "", "", &shown).body.find("New garden created"),
              std::string::npos);
  }
}

TEST(CreateGardenAppRouteTest, UpdateAndDeleteRedirectWithTheirFlashes) {
  LoggedInApp app;
  const std::string id = app.Garden("Roses");
  // The garden's id goes both in the target's query and in a form field.
  const auto updated = app.PostMultipart("/app/update-garden?form[id]=" + id,
                                         {{"form[id]", id}, {"form[name]", "Tulips"}});
  ASSERT_EQ(updated.status, 302) << updated.body;
  EXPECT_EQ(updated.headers.Get("Location"), "/app/show-garden?id=" + id);
  EXPECT_EQ(app.FlashesAfter(updated), "[Garden updated]");
  EXPECT_EQ(app.Value("SELECT name FROM gardens WHERE id = " + id), "Tulips");

  const auto deleted = app.Send("POST", "/app/delete-garden?id=" + id);
  ASSERT_EQ(deleted.status, 302) << deleted.body;
  EXPECT_EQ(deleted.headers.Get("Location"), "/app/list-gardens");
  EXPECT_EQ(app.FlashesAfter(deleted), "[Deleted]");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM gardens"), "0");

  // Deleting the same id again fails with a 500, and no flash is kept for that answer.
  const auto again = app.Send("POST", "/app/delete-garden?id=" + id);
  EXPECT_EQ(again.status, 500);
  EXPECT_EQ(app.FlashesAfter(again), "");
}

TEST(CreateGardenAppRouteTest, EditPageIsFilledFromTheStoredGarden) {
  LoggedInApp app;
  const std::string id = app.Garden("Roses");
  const auto page = app.Get("/app/edit-garden?form[id]=" + id);
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_NE(page.body.find("action='/app/update-garden?form[id]=" + id + "'"), std::string::npos);
  EXPECT_NE(page.body.find("value='Roses'"), std::string::npos);
  // An edit page for an id with no stored garden fails with a 500.
  EXPECT_EQ(app.Get("/app/edit-garden?form[id]=999").status, 500);
}

}  // namespace
