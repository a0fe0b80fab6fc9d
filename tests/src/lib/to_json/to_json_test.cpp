#include "src/lib/to_json/to_json.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PlantingSchema {
  // A struct with no listed fields serialises as {}.
  TAVORO_FIELDS()
};

struct Pair {
  std::string A;
  int B = 0;
  TAVORO_FIELDS(A, B)
};

// The streamed message is built only when the check fails, so Error() is called only on an error
// that is set.
std::string ok(const to_json::Member& m) {
  EXPECT_FALSE(m.second) << m.second->Error();
  return m.first;
}

TEST(ToJson, WritesOneMemberPerKind) {
  struct Case {
    to_json::Member got;
    std::string want;
  };
  const Case cases[] = {
      {to_json::StringField("name", "Rose"), R"("name": "Rose")"},
      {to_json::StringField("note", "a<b"), R"("note": "a\u003cb")"},
      {to_json::IntegerField("size", 0), R"("size": 0)"},
      {to_json::IntegerField("size", -12), R"("size": -12)"},
      {to_json::DecimalField("harvested", 2.5), R"("harvested": 2.5)"},
      {to_json::DecimalField("harvested", 3), R"("harvested": 3)"},
      {to_json::DecimalField("harvested", 1e21), R"("harvested": 1e+21)"},
      {to_json::BooleanField("perennial", false), R"("perennial": false)"},
      {to_json::TimeField("created_at", tempo::Instant()),
       R"("created_at": "0001-01-01T00:00:00Z")"},
      {to_json::TimeField("created_at",
                          tempo::Instant::FromCivil(2025, 3, 1, 10, 20, 30, 500'000'000, 3600)),
       R"("created_at": "2025-03-01T10:20:30.5+01:00")"},
      {to_json::JsonField("data", R"({"a":1})"), R"("data": "{\"a\":1}")"},
      {to_json::JsonField("data", ""), R"("data": "")"},
      {to_json::StructField("planting_schema", PlantingSchema{}), R"("planting_schema": "{}")"},
      {to_json::StructField("pair", Pair{"<", 2}), R"("pair": "{\"A\":\"\\u003c\",\"B\":2}")"},
  };
  for (const Case& c : cases) EXPECT_EQ(ok(c.got), c.want);
  // key writes the quoted name, a colon and one space.
  EXPECT_EQ(to_json::key("x"), "\"x\": ");
}

TEST(ToJson, GivesTheWritersFailureAndNoText) {
  for (const to_json::Member& m : {to_json::DecimalField("harvested", std::nan("")),
                                   to_json::DecimalField("harvested", INFINITY),
                                   to_json::TimeField("t", tempo::Instant::FromCivil(-1, 1, 1))}) {
    EXPECT_EQ(m.first, "");
    ASSERT_TRUE(m.second);
  }
  EXPECT_EQ(to_json::DecimalField("h", std::nan("")).second->Error(),
            "json: unsupported value: NaN");
}

TEST(ToJson, AssemblesAnEntityObject) {
  const std::string members[] = {
      ok(to_json::StringField("id", "7")),
      ok(to_json::TimeField("created_at",
                            tempo::Instant::FromCivil(2025, 3, 1, 10, 20, 30, 500'000'000, 3600))),
      ok(to_json::TimeField("updated_at", tempo::Instant::FromCivil(2025, 3, 2, 8, 0, 0))),
      ok(to_json::StringField("name", "Herb bed")),
      ok(to_json::StringField("picture", "")),
  };
  std::string obj = "{";
  // obj.size() > 1 means a member follows the opening brace, so a comma goes before every member
  // but the first.
  for (const std::string& m : members) obj += (obj.size() > 1 ? "," : "") + m;
  obj += "}";
  EXPECT_EQ(obj, R"({"id": "7","created_at": "2025-03-01T10:20:30.5+01:00",)"
                 R"("updated_at": "2025-03-02T08:00:00Z","name": "Herb bed","picture": ""})");
}

}  // namespace
