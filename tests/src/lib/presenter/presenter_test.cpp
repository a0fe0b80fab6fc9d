#include "src/lib/presenter/presenter.hpp"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> keysOf(const std::vector<presenter::Column>& columns) {
  std::vector<std::string> keys;
  for (const auto& c : columns) keys.push_back(c.Key);
  return keys;
}

}  // namespace

TEST(PresenterFilteredColumns, MainSubOrEverythingInOrder) {
  std::vector<presenter::Column> cols = {
      {.Key = "name", .Main = true, .Sub = true},
      {.Key = "created_at", .Main = true},
      {.Key = "garden_id", .Sub = true},
  };
  presenter::Presenter p;
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"main", {"name", "created_at"}},
      {"sub", {"name", "garden_id"}},
      {"Main", {"name", "created_at", "garden_id"}},
      {"", {"name", "created_at", "garden_id"}},
  };
  for (const auto& [filter, want] : cases) EXPECT_EQ(keysOf(p.FilteredColumns(cols, filter)), want) << filter;
}
