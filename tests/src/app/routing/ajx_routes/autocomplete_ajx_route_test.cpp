/*
 * Posts bodies to /ajx/autocomplete over two gardens and checks each answer's status, body and, on
 * success, content type. The cases show results ordered by name with their ids, a name filter
 * narrowing them, and a key matched without regard to case. Keys that yield nothing answer null
 * items, and unreadable bodies get an empty 400.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/app/routing/ajx_routes/autocomplete_ajx_route.hpp"
#include "tests/src/app/routing/api_world.hpp"

namespace ajx_routes {
namespace {

TEST(AutocompleteAjxRouteTest, AnswersTheKindsEntitiesByNameOrNullForAnUnknownKey) {
  api_test::ApiWorld world;
  // B is inserted first, so it gets id 1 and A gets id 2; the answer lists A first, so it is
  // ordered by name and not by id.
  world.Garden("B");
  world.Garden("A");
  struct Case {
    const char* body;
    int status;
    const char* answer;
  };
  const Case cases[] = {
      {R"({"key":"gardens"})", 200, R"({"items":[{"id":"2","text":"A"},{"id":"1","text":"B"}]})"},
      {R"({"KEY":"gardens","filters":[{"key":"name","value":"B"}]})", 200,
       R"({"items":[{"id":"1","text":"B"}]})"},
      {R"({"key":"plants"})", 200, R"({"items":null})"},
      {R"({"key":"weeds"})", 200, R"({"items":null})"},
      {"not json", 400, ""},
      {R"({"key":["gardens"]})", 400, ""},
  };
  for (const auto& [body, status, answer] : cases) {
    const auto r = world.Post("/ajx/autocomplete", body);
    EXPECT_EQ(r.status, status) << body;
    EXPECT_EQ(r.body, answer) << body;
    if (status == 200) {
      EXPECT_EQ(r.headers.Get("Content-Type"), "application/json; charset=utf-8");
    }
  }
}

}  // namespace
}  // namespace ajx_routes
