/*
 * Tests the autocompleters over a wired storage seeded with gardens, plants, plantations, garden
 * tasks, seed programs and users. Each case sends a key, the search text "zzz" and some filters to
 * the shared Autocompleter and compares the returned texts in order. Filter values match exactly,
 * case included, several filters must all hold, and keys that are not filter keys are skipped. The
 * text does not narrow the results. A completer reads its rows in one statement with no LIMIT.
 */
#include "src/lib/completer/entity_completer.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/container/wired_storage.hpp"

namespace {

// Rows of every kind a filter table below narrows.
struct CompleterRows : wired_test::WiredStorage {
  CompleterRows() {
    Garden("Beta");
    Garden("Alpha");
    const auto rose = Plant("Rose");
    Plant("Mint");
    Plantation("Row 1", rose, "1");
    Plantation("Row 2", rose, "2");
    GardenTask("dig", "1", "2");
    GardenTask("weed", "1", "1");
    GardenTask("water", "2", "2");
    Insert(
        "INSERT INTO seed_programs(contact, description, name, plant_id) VALUES "
        "('Ann', '', 'Spring', 1), ('ann', '', 'Autumn', 1)");
    Insert("INSERT INTO users(name) VALUES ('Ada'), ('Bob')");
  }
};

struct CompleterCase {
  std::string Key;
  std::vector<completer::Filter> Filters;
  std::vector<std::string> Texts;
};

TEST(EntityCompleterTest, FiltersAreExactAndAddUp) {
  CompleterRows w;
  const std::vector<CompleterCase> cases{
      {"plants", {}, {"Rose", "Mint"}},
      {"plants", {{"exposition", "sun"}, {"name", "Mint"}}, {"Mint"}},
      {"gardens", {{"picture", "x.png"}}, {"Alpha", "Beta"}},  // not a filter key: skipped
      {"gardens", {{"name", "alpha"}}, {}},
      {"garden_tasks", {{"garden_id", "1"}}, {"dig", "weed"}},
      {"garden_tasks", {{"garden_id", "1"}, {"plantation_id", "2"}}, {"dig"}},
      {"garden_tasks", {{"description", ""}}, {"dig", "weed", "water"}},
      {"plantations", {{"garden_id", "2"}, {"plant_id", "1"}}, {"Row 2"}},
      {"plant_tasks", {{"plant_id", "1"}}, {}},
      {"seed_programs", {{"contact", "Ann"}}, {"Spring"}},
      {"users", {{"id", "1"}}, {"Ada"}},
      {"users", {{"id", "1"}, {"id", "2"}}, {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.Key + " " + std::to_string(tc.Filters.size()));
    completer::AutocompleteRequest request{tc.Key, "zzz", tc.Filters};
    auto [items, err] = w.c.Autocompleter->Provide(ctx::Background(), request);
    ASSERT_EQ(err, nullptr);
    std::vector<std::string> texts;
    for (const auto& i : items) texts.push_back(i.Text);
    EXPECT_EQ(texts, tc.Texts);
  }
}

TEST(EntityCompleterTest, EachCompleterReadsOnceWithoutALimit) {
  CompleterRows w;
  // Thirty more gardens plus the two seeded make 32, and all of them must come back.
  for (int i = 0; i < 30; ++i) w.Garden("G" + std::to_string(i));
  auto [items, err] = w.c.GardenCompleter->Provide(ctx::Background(), {"gardens", "", {}});
  EXPECT_EQ(items.size(), 32u);
  // One statement whose text has no LIMIT shows that nothing caps the list.
  ASSERT_EQ(w.Statements(), 1);
  EXPECT_EQ(w.storage.sql->Texts()[0].find("LIMIT"), std::string::npos);
}

}  // namespace
