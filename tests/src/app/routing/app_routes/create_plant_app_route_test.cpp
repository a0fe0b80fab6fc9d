#include "src/app/routing/app_routes/create_plant_app_route.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/app/routing/app_routes/create_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_app_route.hpp"
#include "tests/src/app/routing/app_routes/logged_in_app.hpp"

namespace {

using app_routes::testing::LoggedInApp;
using Fields = std::vector<std::pair<std::string, std::string>>;

engine::Response postForm(const LoggedInApp& app, const std::string& target, const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    body += "--app-test-boundary\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
            value + "\r\n";
  }
  body += "--app-test-boundary--\r\n";
  return app.Send("POST", target, std::move(body),
                  "multipart/form-data; boundary=app-test-boundary");
}

std::string storedPlant(const LoggedInApp& app, const std::string& id) {
  return app.Value("SELECT name || '|' || harvested || '|' || size FROM plants WHERE id = " + id);
}

TEST(CreatePlantAppRouteTest, AHarvestNotPostedIsZero) {
  LoggedInApp app;
  const auto done = postForm(app, "/app/create-plant", {{"form[name]", "Fern"}});
  ASSERT_EQ(done.status, 302) << done.body;
  EXPECT_EQ(app.Value("SELECT harvested = 0 FROM plants WHERE name = 'Fern'"), "1");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM events WHERE what = 'create_plant'"), "1");
}

// A value that a browser posts but the form cannot read (a cleared number field, letters in
// it, a five-digit year) brings the form back with what was typed and the field's error;
// nothing is written and no event is recorded.
TEST(CreatePlantAppRouteTest, AnUnreadableValueShowsTheFormAgainWithTheFieldsError) {
  struct Case {
    const char* what;
    std::string target;
    Fields fields;
    std::string typed;    // a value the page must show again
    std::string message;  // the field's error
  };
  LoggedInApp app;
  auto plant = std::make_shared<mdl::Plant>();
  plant->Name = "Mint";
  plant->Harvested = 1.5;
  plant->Size = 3;
  const auto& plants = *app.c.PlantHandler;
  auto err = plants.Handler->InTx(ctx::Background(), [&](dbapi::Tx& tx) {
    return plants.Create(ctx::Background(), tx, plant).second;
  });
  ASSERT_EQ(err, nullptr);
  const std::string id = plant->Id;
  const std::string before = storedPlant(app, id);

  const Case cases[] = {
      {"empty decimal",
       "/app/create-plant",
       {{"form[name]", "Fern"}, {"form[harvested]", ""}, {"form[size]", "4"}},
       "value='Fern'",
       "Harvested: this is not a number"},
      {"five-digit year",
       "/app/create-garden-task",
       {{"form[name]", "Dig beds"}, {"form[start_date]", "20000-01-01T00:00"}},
       "value='Dig beds'",
       "Start Date: this is not a date and time"},
      {"letters in a decimal on update",
       "/app/update-plant?form[id]=" + id,
       {{"form[id]", id}, {"form[name]", "Spearmint"}, {"form[harvested]", "abc"}},
       "value='Spearmint'",
       "Harvested: this is not a number"},
  };
  for (const auto& k : cases) {
    const auto page = postForm(app, k.target, k.fields);
    ASSERT_EQ(page.status, 200) << k.what << "\n" << page.body;
    EXPECT_NE(page.body.find(k.typed), std::string::npos) << k.what;
    EXPECT_NE(page.body.find("There are errors in the form"), std::string::npos) << k.what;
    EXPECT_NE(page.body.find("<li>" + k.message + "</li>"), std::string::npos) << k.what;
    EXPECT_NE(page.body.find("Cannot submit form"), std::string::npos) << k.what;
  }
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM plants"), "1");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM garden_tasks"), "0");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM events"), "0");
  EXPECT_EQ(storedPlant(app, id), before);
}

// The JSON API does not read forms: a value of the wrong JSON type stays a bad request.
TEST(CreatePlantAppRouteTest, TheApiStillRefusesSuchValuesAsABadRequest) {
  LoggedInApp app;
  const std::pair<const char*, const char*> cases[] = {
      {"/api/v1/create-plant", R"({"name":"Fern","harvested":""})"},
      {"/api/v1/create-plant", R"({"name":"Fern","harvested":"abc"})"},
      {"/api/v1/create-garden-task", R"({"name":"Dig","start_date":"20000-01-01T00:00"})"},
  };
  for (const auto& [path, body] : cases) {
    EXPECT_EQ(app.Send("POST", path, body, "application/json").status, 400) << path << body;
  }
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM plants"), "0");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM events"), "0");
}

}  // namespace
