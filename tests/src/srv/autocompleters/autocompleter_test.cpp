/*
 * Checks the autocompleter against a wired storage. The "gardens" key lists every garden by name,
 * with its id and name as the item. An unknown key gives no items, no error and no database
 * statement. A JSON request body binds its fields whatever the case of its keys.
 */
#include "src/srv/autocompleters/autocompleter.hpp"

#include <gtest/gtest.h>

#include "src/lib/jsoner/jsoner.hpp"
#include "tests/src/app/container/wired_storage.hpp"

namespace {

TEST(AutocompleterTest, GardensGiveEveryGardenByNameAsIdAndText) {
  wired_test::WiredStorage w;
  const auto beta = w.Garden("Beta");
  const auto alpha = w.Garden("Alpha");
  auto request = w.c.Autocompleter->NewRequest();
  request.Key = "gardens";
  auto [items, err] = w.c.Autocompleter->Provide(ctx::Background(), request);
  ASSERT_EQ(err, nullptr);
  // Beta was made first, so Alpha before Beta shows the order comes from the name, not from
  // creation.
  EXPECT_EQ(items, (std::vector<completer::Item>{{alpha, "Alpha"}, {beta, "Beta"}}));
  EXPECT_EQ(w.c.Jsoner->MustMarshal(items),
            R"([{"id":")" + alpha + R"(","text":"Alpha"},{"id":")" + beta + R"(","text":"Beta"}])");
}

TEST(AutocompleterTest, AnUnknownKeyGivesNoItemsAndReadsNothing) {
  wired_test::WiredStorage w;
  w.Garden("Alpha");
  // Keys match exactly: another case or the singular form does not select the gardens list.
  for (const std::string key : {"Gardens", "garden", "events", ""}) {
    SCOPED_TRACE(key);
    auto [items, err] = w.c.Autocompleter->Provide(ctx::Background(), {key, "", {}});
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(err, nullptr);
    // An empty result marshals as JSON null, not as an empty array.
    EXPECT_EQ(w.c.Jsoner->MustMarshal(items), "null");
  }
  EXPECT_EQ(w.Statements(), 0);
}

TEST(AutocompleterTest, TheBodyMatchesKeysWhateverTheirCase) {
  wired_test::WiredStorage w;
  auto request = w.c.Autocompleter->NewRequest();
  w.c.Jsoner->MustUnmarshal(
      R"({"KEY":"garden_tasks","Search":"we","filters":[{"Key":"garden_id","VALUE":"3"}],"page":2})",
      request);
  EXPECT_EQ(request.Key, "garden_tasks");
  EXPECT_EQ(request.Search, "we");
  ASSERT_EQ(request.Filters.size(), 1u);
  EXPECT_EQ(request.Filters[0].Key, "garden_id");
  EXPECT_EQ(request.Filters[0].Value, "3");
}

}  // namespace
