/*
 * Drives the create, update and list API routes through ApiWorld. It checks the shape and content
 * type of the answers, and that unreadable bodies get an empty 400 with no write. It also covers
 * the strict reading of relation ids, the natural JSON types of fields, lone surrogate escapes,
 * HTML escaping in answers, list pages and filters, and the 401 without a token. Several answers
 * are matched as text with maeApiInOrder rather than parsed, so key order in the output matters.
 * The events table grows by one for each successful write and not at all for a refused or failed
 * one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "tests/src/app/routing/api_world.hpp"

namespace api_routes {
namespace {

// Whether the parts stand in the text in this order.
bool maeApiInOrder(const std::string& text, const std::vector<std::string>& parts) {
  // The search resumes after the end of each found part, so parts cannot overlap: {"ab","b"} fails
  // in "ab" because "b" is looked for from position 2.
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
  // Prefix test: the answer starts with the bag and the list of form fields, before the item.
  EXPECT_EQ(r.body.rfind(R"({"form_bag":{"Invalidations":null},"form_fields":[)", 0), 0u) << r.body;
  EXPECT_TRUE(maeApiInOrder(r.body, {R"("item":{)", R"("id":")", R"("created_at":)",
                                     R"("updated_at":)", R"("name":"Ann")"}))
      << r.body;
  // The answer is JSON text, yet its content type is text/plain.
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
  // Each case breaks one rule: not JSON, empty, a wrong type or trailing text. It may also be a
  // numeric id, a fractional integer or a string boolean. The rest are a number beyond the double
  // range, a date without a time, or a timestamp that is not a date.
  const Case cases[] = {
      {"/api/v1/create-user", "not json"},
      {"/api/v1/create-user", ""},
      {"/api/v1/create-user", R"({"name":1})"},
      {"/api/v1/create-user", R"({"name":"Ann"} trailing)"},
      {"/api/v1/update-user", R"({"id":7})"},
      {"/api/v1/create-plant", R"({"size":1.5})"},
      {"/api/v1/create-plant", R"({"perennial":"yes"})"},
      {"/api/v1/create-plant", R"({"harvested":1e400})"},
      {"/api/v1/create-garden-task", R"({"start_date":"2025-03-01"})"},
      {"/api/v1/create-plantation", R"({"planted_at":"yesterday"})"},
  };
  for (const auto& [path, body] : cases) {
    const auto r = world_.Post(path, body);
    EXPECT_EQ(r.status, 400) << path << " " << body;
    EXPECT_EQ(r.body, "") << path << " " << body;
  }
  // No table grew, the events table included.
  for (const char* table : {"users", "plants", "garden_tasks", "plantations", "events"}) {
    EXPECT_EQ(world_.Count(table), 0) << table;
  }
}

// A relation id is stored in a column of integer affinity: SQLite would read "1e3" as the id
// 1000 and keep "abc" as text, so only digits within 64 bits pass, and the answer shows the id
// as stored.
TEST_F(MaeApiRouteTest, ARelationIdIsRefusedUnlessItIsOneAndAnsweredAsStored) {
  const std::string garden = world_.Garden("Bed");
  // The first garden gets id 1, the relation the accepted cases point at.
  ASSERT_EQ(garden, "1");
  struct Case {
    const char* gardenId;  // the JSON value posted as "garden_id"
    int status;
    const char* answered;  // "garden_id" in the answer's item
    const char* stored;    // the column's type and value
  };
  const Case cases[] = {
      {R"("01")", 200, "1", "integer 1"},
      {R"("0000000000000000000001")", 200, "1", "integer 1"},
      {R"("")", 200, "", "null "},
      {R"(null)", 200, "", "null "},
      {R"("9223372036854775807")", 200, "9223372036854775807", "integer 9223372036854775807"},
      {R"("1e3")", 400, nullptr, nullptr},
      {R"(" 1")", 400, nullptr, nullptr},
      {R"("1 ")", 400, nullptr, nullptr},
      {R"("abc")", 400, nullptr, nullptr},
      {R"("+1")", 400, nullptr, nullptr},
      {R"("-1")", 400, nullptr, nullptr},
      {R"("9223372036854775808")", 400, nullptr, nullptr},
      {R"(1)", 400, nullptr, nullptr},
  };
  // Counts accepted tasks, so each refused post must leave the table at the count so far.
  std::int64_t rows = 0;
  for (const auto& [gardenId, status, answered, stored] : cases) {
    const auto r = world_.Post("/api/v1/create-garden-task",
                               std::string(R"({"name":"Dig","garden_id":)") + gardenId + "}");
    ASSERT_EQ(r.status, status) << gardenId << " " << r.body;
    if (status != 200) {
      EXPECT_EQ(r.body, "") << gardenId;
      // A refusal carries no body and no content type at all.
      EXPECT_EQ(r.headers.Get("Content-Type"), "") << gardenId;
      EXPECT_EQ(world_.Count("garden_tasks"), rows) << gardenId;
      continue;
    }
    ++rows;
    EXPECT_NE(r.body.find(R"("garden_id":")" + std::string(answered) + '"'), std::string::npos)
        << gardenId << " " << r.body;
    std::string column;
    world_.c.SqlDb
        ->QueryRow(ctx::Background(),
                   "SELECT typeof(garden_id) || ' ' || ifnull(garden_id, '') FROM garden_tasks "
                   "ORDER BY id DESC LIMIT 1",
                   {})
        .Scan({&column});
    EXPECT_EQ(column, stored) << gardenId;
  }
  EXPECT_EQ(world_.Count("events"), rows);

  // An update alike, for every relation of its kind.
  ASSERT_EQ(world_.Post("/api/v1/create-plantation", R"({"name":"Row"})").status, 200);
  // Both relations are normalized on update as on create: "007" and "01" are answered and stored
  // as 7 and 1.
  const auto moved = world_.Post("/api/v1/update-plantation",
                                 R"({"id":"1","name":"Row","plant_id":"007","garden_id":"01"})");
  ASSERT_EQ(moved.status, 200) << moved.body;
  EXPECT_TRUE(
      maeApiInOrder(moved.body, {R"("item":{"id":"1")", R"("plant_id":"7","garden_id":"1"})"}))
      << moved.body;
  const auto refused = world_.Post("/api/v1/update-plantation",
                                   R"({"id":"1","name":"Moved","plant_id":"7","garden_id":"1e3"})");
  EXPECT_EQ(refused.status, 400);
  std::string row;
  world_.c.SqlDb
      ->QueryRow(ctx::Background(),
                 "SELECT name || ' ' || plant_id || ' ' || garden_id FROM plantations", {})
      .Scan({&row});
  EXPECT_EQ(row, "Row 7 1");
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

// What a script sends when it cuts a text inside an emoji: the lone half is kept as U+FFFD.
// Raw bytes that are not UTF-8 are still refused.
TEST_F(MaeApiRouteTest, ALoneSurrogateEscapeIsStoredAsTheReplacementCharacter) {
  const auto r = world_.Post("/api/v1/create-user", R"({"name":"lone\ud83cend"})");
  ASSERT_EQ(r.status, 200) << r.body;
  std::string name;
  world_.c.SqlDb->QueryRow(ctx::Background(), "SELECT name FROM users", {}).Scan({&name});
  EXPECT_EQ(name,
            "lone\xEF\xBF\xBD"
            "end");
  // Only the escaped form is repaired; the same code unit sent as raw bytes refuses the body.
  EXPECT_EQ(world_
                .Post("/api/v1/create-user",
                      "{\"name\":\"lone\xED\xA0\xBC"
                      "end\"}")
                .status,
            400);
  // Only the repaired name was stored.
  EXPECT_EQ(world_.Count("users"), 1);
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
  // An update answers form_fields as null, where a create answers a list.
  EXPECT_TRUE(maeApiInOrder(r.body, {R"({"form_bag":{"Invalidations":null},"form_fields":null,)",
                                     R"("item":{"id":"1")", R"("name":"Bo"})"}))
      << r.body;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(world_.Post("/api/v1/update-user", R"({"id":"99","name":"Cy"})").status, 500);
  ::testing::internal::GetCapturedStderr();
  // One event for the create and one for the successful update; the failed update adds none.
  EXPECT_EQ(world_.Count("events"), 2);
}

TEST_F(MaeApiRouteTest, AListAnswersItemsListAndPageOfItsRead) {
  const auto empty = world_.Post("/api/v1/list-gardens", "{}");
  ASSERT_EQ(empty.status, 200) << empty.body;
  // An empty table still answers a list description and a page with Total 0 and LastPage 1.
  EXPECT_TRUE(maeApiInOrder(empty.body, {R"({"items":[],"list":{"Docs":null,"Columns":[)",
                                         R"("page":{"Total":0,)", R"("LastPage":1,)"}))
      << empty.body;
  // Names run from Bed 100 to Bed 116, so name order matches creation order.
  for (int i = 0; i < 17; ++i) world_.Garden("Bed " + std::to_string(100 + i));
  struct Case {
    const char* body;
    const char* firstName;
    int count;
  };
  const Case cases[] = {
      {"{}", "Bed 100", 15},
      {R"({"page":0})", "Bed 100", 15},
      {R"({"PAGE":2})", "Bed 115", 2},
      {R"({"filters":[{"Type":"fields","Key":"name","Operation":"contains","Value":"116"}]})",
       "Bed 116", 1},
  };
  for (const auto& [body, firstName, count] : cases) {
    const auto r = world_.Post("/api/v1/list-gardens", body);
    ASSERT_EQ(r.status, 200) << body;
    EXPECT_NE(r.body.find(std::string(R"({"items":[{"id":)")), std::string::npos) << body;
    EXPECT_NE(r.body.find(R"("name":")" + std::string(firstName) + R"(")"), std::string::npos)
        << body;
    std::size_t objects = 0;
    // Each item carries one "picture" key, so counting those counts the items.
    for (std::size_t at = r.body.find(R"("picture":)"); at != std::string::npos;
         at = r.body.find(R"("picture":)", at + 1)) {
      ++objects;
    }
    EXPECT_EQ(objects, static_cast<std::size_t>(count)) << body;
  }
  // A column choice sets the hidden flag of that main column.
  const auto hidden =
      world_.Post("/api/v1/list-gardens", R"({"Columns":[{"Key":"name","Hidden":true}]})");
  // The column is still listed with its label; the choice only sets its Hidden flag.
  EXPECT_NE(hidden.body.find(R"({"Key":"name","Label":"Name","Kind":)"), std::string::npos);
  EXPECT_NE(hidden.body.find(R"("Hidden":true)"), std::string::npos) << hidden.body;
  ::testing::internal::CaptureStderr();
  // A filter on a key that is not a column answers 500, and its log goes to the discarded stderr.
  EXPECT_EQ(world_
                .Post("/api/v1/list-gardens",
                      R"({"Filters":[{"Type":"fields","Key":"secret","Value":"x"}]})")
                .status,
            500);
  ::testing::internal::GetCapturedStderr();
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
