#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "tests/src/app/routing/api_world.hpp"

namespace api_routes {
namespace {

// Whether the parts stand in the text in this order.
bool maeApiInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const auto& part : parts) {
    at = text.find(part, at);
    if (at == std::string::npos) return false;
    at += part.size();
  }
  return true;
}

class MaeApiRouteTest : public ::testing::Test {
 protected:
  api_test::ApiWorld world_;
};

TEST_F(MaeApiRouteTest, ACreateAnswersTheBagTheFieldsAndTheCreatedItem) {
  const auto r = world_.Post("/api/v1/create-user", R"({"name":"Ann"})");
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.body.rfind(R"({"form_bag":{"Invalidations":null},"form_fields":[)", 0), 0u) << r.body;
  EXPECT_TRUE(maeApiInOrder(r.body, {R"("item":{)", R"("id":")", R"("created_at":)",
                                     R"("updated_at":)", R"("name":"Ann")"}))
      << r.body;
  EXPECT_EQ(r.headers.Get("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(world_.Count("users"), 1);
  EXPECT_EQ(world_.Count("events"), 1);
  // Keys match without regard to case too.
  EXPECT_NE(world_.Post("/api/v1/create-user", R"({"NAME":"Bo"})").body.find(R"("name":"Bo")"),
            std::string::npos);
}

TEST_F(MaeApiRouteTest, ABodyThatCannotBeReadIsRefusedAndWritesNothing) {
  struct Case {
    const char* path;
    const char* body;
  };
  const Case cases[] = {
      {"/api/v1/create-user", "not json"},
      {"/api/v1/create-user", ""},
      {"/api/v1/create-user", R"({"name":1})"},
      {"/api/v1/create-user", R"({"name":"Ann"} trailing)"},
      {"/api/v1/update-user", R"({"id":7})"},
      {"/api/v1/create-plant", R"({"size":1.5})"},
      {"/api/v1/create-plant", R"({"perennial":"yes"})"},
      {"/api/v1/create-garden-task", R"({"start_date":"2025-03-01"})"},
      {"/api/v1/create-plantation", R"({"planted_at":"yesterday"})"},
  };
  for (const auto& [path, body] : cases) {
    const auto r = world_.Post(path, body);
    EXPECT_EQ(r.status, 400) << path << " " << body;
    EXPECT_EQ(r.body, "") << path << " " << body;
  }
  for (const char* table : {"users", "plants", "garden_tasks", "plantations", "events"}) {
    EXPECT_EQ(world_.Count(table), 0) << table;
  }
}

TEST_F(MaeApiRouteTest, BodiesTakeTheirNaturalJsonTypes) {
  const auto task = world_.Post("/api/v1/create-garden-task",
                                R"({"name":"Dig","start_date":"2025-03-01T10:20:30.5+01:00"})");
  ASSERT_EQ(task.status, 200) << task.body;
  EXPECT_NE(task.body.find(R"("start_date":"2025-03-01T10:20:30.5+01:00")"), std::string::npos)
      << task.body;
  const auto plant = world_.Post(
      "/api/v1/create-plant",
      R"({"name":"Mint","data":{"a": [1, 2]},"harvested":2.5,"perennial":true,"size":3})");
  ASSERT_EQ(plant.status, 200) << plant.body;
  // "data" keeps the posted JSON text byte for byte.
  EXPECT_TRUE(maeApiInOrder(plant.body, {R"("data":"{\"a\": [1, 2]}")", R"("harvested":2.5)",
                                         R"("perennial":true)", R"("size":3)"}))
      << plant.body;
}

TEST_F(MaeApiRouteTest, TextsAreEscapedForHtmlInTheAnswer) {
  const auto r = world_.Post("/api/v1/create-garden", R"({"name":"<x>&"})");
  ASSERT_EQ(r.status, 200);
  EXPECT_NE(r.body.find(R"("name":"\u003cx\u003e\u0026")"), std::string::npos) << r.body;
}

TEST_F(MaeApiRouteTest, AnUpdateAnswersTheChangedItemWithoutFormFields) {
  ASSERT_EQ(world_.Post("/api/v1/create-user", R"({"name":"Ann"})").status, 200);
  const auto r = world_.Post("/api/v1/update-user", R"({"id":"1","name":"Bo"})");
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_TRUE(maeApiInOrder(r.body, {R"({"form_bag":{"Invalidations":null},"form_fields":null,)",
                                     R"("item":{"id":"1")", R"("name":"Bo"})"}))
      << r.body;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(world_.Post("/api/v1/update-user", R"({"id":"99","name":"Cy"})").status, 500);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(world_.Count("events"), 2);
}

TEST_F(MaeApiRouteTest, WithoutATokenTheApiAnswers401InJson) {
  for (const char* path : {"/api/v1/create-user", "/api/v1/list-gardens"}) {
    const auto r = world_.Handle(
        middlewares::testing::Req("POST", path, {{"Content-Type", "application/json"}}, "{}"));
    EXPECT_EQ(r.status, 401) << path;
    EXPECT_EQ(r.body, R"({"code":401,"message":"cookie token is empty"})") << path;
  }
  EXPECT_EQ(world_.Count("users"), 0);
}

}  // namespace
}  // namespace api_routes
