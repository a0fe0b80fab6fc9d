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

TEST(CreatePlantAppRouteTest, AHarvestNotPostedIsZero) {
  LoggedInApp app;
  const auto done = postForm(app, "/app/create-plant", {{"form[name]", "Fern"}});
  ASSERT_EQ(done.status, 302) << done.body;
  EXPECT_EQ(app.Value("SELECT harvested = 0 FROM plants WHERE name = 'Fern'"), "1");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM events WHERE what = 'create_plant'"), "1");
}

// The value an input of the page shows: the value attribute of the tag named name.
std::string shownValue(const std::string& html, const std::string& name) {
  const auto at = html.find("name='" + name + "'");
  if (at == std::string::npos) return "<no input " + name + ">";
  const auto tagEnd = html.find('>', at);
  const auto value = html.find("value='", at);
  if (value == std::string::npos || value > tagEnd) return "<no value>";
  const auto from = value + 7;
  return html.substr(from, html.find('\'', from) - from);
}

// A value that a browser posts but the form cannot read (a cleared number field, letters in
// it, a five-digit year) brings the form back with what was typed in the other fields and the
// field's error, the field itself holding what it held before the post: the stored value on an
// edit page, the creation page's own on a creation page; nothing is written and no event is
// recorded. Submitted again as it stands, the form stores nothing new for that field.
TEST(CreatePlantAppRouteTest, AnUnreadableValueShowsTheFormAgainWithTheFieldsError) {
  struct Case {
    const char* what;
    std::string target;
    Fields fields;
    std::string typed;        // a value the page must show again
    std::string message;      // the field's error
    std::string refused;      // the field posted with the value that could not be read
    std::string shown;        // what that field holds on the page shown again
    std::string row;          // the row the form writes, read back
    std::string resubmitted;  // that row after the page is submitted again as it stands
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
  auto task = std::make_shared<mdl::GardenTask>();
  task->Name = "Weed";
  task->StartDate = tempo::Instant::FromCivil(2024, 5, 1, 10, 30);
  const auto& tasks = *app.c.GardenTaskHandler;
  err = tasks.Handler->InTx(ctx::Background(), [&](dbapi::Tx& tx) {
    return tasks.Create(ctx::Background(), tx, task).second;
  });
  ASSERT_EQ(err, nullptr);
  const std::string id = plant->Id;
  const std::string taskRow =
      "SELECT name || '|' || start_date FROM garden_tasks WHERE id = " + task->Id;
  const std::string storedStart =
      app.Value("SELECT start_date FROM garden_tasks WHERE id = " + task->Id);

  const Case cases[] = {
      {"empty decimal",
       "/app/create-plant",
       {{"form[name]", "Fern"}, {"form[harvested]", ""}, {"form[size]", "4"}},
       "value='Fern'",
       "Harvested: this is not a number",
       "form[harvested]",
       "0.00",
       "SELECT coalesce(group_concat(name || '|' || harvested || '|' || size), '') FROM plants "
       "WHERE name = 'Fern'",
       "Fern|0.0|4"},
      {"five-digit year",
       "/app/create-garden-task",
       {{"form[name]", "Dig beds"}, {"form[start_date]", "20000-01-01T00:00"}},
       "value='Dig beds'",
       "Start Date: this is not a date and time",
       "form[start_date]",
       "0001-01-01T00:00:00",
       "SELECT coalesce(group_concat(name || '|' || coalesce(start_date, 'none')), '') FROM "
       "garden_tasks WHERE name = 'Dig beds'",
       "Dig beds|0001-01-01 00:00:00+00:00"},
      {"letters in a decimal on update",
       "/app/update-plant?form[id]=" + id,
       {{"form[id]", id},
        {"form[name]", "Spearmint"},
        {"form[harvested]", "abc"},
        {"form[size]", "3"}},
       "value='Spearmint'",
       "Harvested: this is not a number",
       "form[harvested]",
       "1.50",
       "SELECT name || '|' || harvested || '|' || size FROM plants WHERE id = " + id,
       "Spearmint|1.5|3"},
      {"five-digit year on update",
       "/app/update-garden-task?form[id]=" + task->Id,
       {{"form[id]", task->Id},
        {"form[name]", "Weed paths"},
        {"form[start_date]", "20245-05-01T10:30"}},
       "value='Weed paths'",
       "Start Date: this is not a date and time",
       "form[start_date]",
       "2024-05-01T10:30:00",
       taskRow,
       "Weed paths|" + storedStart},
  };
  for (const auto& k : cases) {
    const std::string rowBefore = app.Value(k.row);
    const std::string eventsBefore = app.Value("SELECT COUNT(*) FROM events");
    const auto page = postForm(app, k.target, k.fields);
    ASSERT_EQ(page.status, 200) << k.what << "\n" << page.body;
    EXPECT_NE(page.body.find(k.typed), std::string::npos) << k.what;
    EXPECT_NE(page.body.find("There are errors in the form"), std::string::npos) << k.what;
    EXPECT_NE(page.body.find("<li>" + k.message + "</li>"), std::string::npos) << k.what;
    EXPECT_NE(page.body.find("Cannot submit form"), std::string::npos) << k.what;
    EXPECT_EQ(shownValue(page.body, k.refused), k.shown) << k.what;
    EXPECT_EQ(app.Value(k.row), rowBefore) << k.what;
    EXPECT_EQ(app.Value("SELECT COUNT(*) FROM events"), eventsBefore) << k.what;

    // Submit again, touching nothing: the refused field posts what the page shows.
    Fields again = k.fields;
    for (auto& [name, value] : again) {
      if (name == k.refused) value = shownValue(page.body, name);
    }
    const auto saved = postForm(app, k.target, again);
    ASSERT_EQ(saved.status, 302) << k.what << "\n" << saved.body;
    EXPECT_EQ(app.Value(k.row), k.resubmitted) << k.what;
  }
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM plants"), "2");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM garden_tasks"), "2");
  EXPECT_EQ(app.Value("SELECT COUNT(*) FROM events"), "4");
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
