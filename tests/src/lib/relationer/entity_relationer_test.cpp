/*
 * Tests the entity relationers, which load related records for a list of entities and attach them.
 * WiredStorage supplies the wired container and records each SQL statement, so a test clears the
 * log after setup and then counts only the reads the hydration makes. Belongs-to loads read each
 * related table once for all distinct keys and share one record per key, while has-many loads
 * append children to each parent in read order. Empty or missing keys, an empty list and a
 * caller-supplied fetcher mod are covered too.
 */
#include "src/lib/relationer/entity_relationer.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/container/wired_storage.hpp"

namespace {

using wired_test::WiredStorage;

// The operations a relationer offers follow from its kind's relations.
template <class R>
concept LoadsGarden = requires(const R& r, const typename R::List& l) {
  // The concept holds only when HydrateGarden can be called on a const relationer with its kind's
  // list, so the asserts below check at compile time which relationers offer it.
  r.HydrateGarden(ctx::Background(), l);
};
static_assert(LoadsGarden<relationers::GardenTaskRelationer>);
static_assert(LoadsGarden<relationers::PlantationRelationer>);
static_assert(!LoadsGarden<relationers::GardenRelationer>);

// The relationer's per-kind fetcher fields and its other dependencies are the same shared objects
// that the container exposes.
TEST(EntityRelationerTest, TheFieldsAreTheFetchersOfTheRelatedKinds) {
  WiredStorage w;
  const auto& r = *w.c.PlantationRelationer;
  EXPECT_EQ(r.relationer::FetcherField<mdl::Garden>::Fetcher, w.c.GardenFetcher);
  EXPECT_EQ(r.relationer::FetcherField<mdl::GardenTask>::Fetcher, w.c.GardenTaskFetcher);
  EXPECT_EQ(r.relationer::FetcherField<mdl::Plant>::Fetcher, w.c.PlantFetcher);
  EXPECT_EQ(r.Relationer, w.c.Relationer);
  EXPECT_EQ(w.c.GardenHydrator->Relationer, w.c.GardenRelationer);
  EXPECT_EQ(w.c.GardenHydrator->Hydrator, w.c.Hydrator);
}

TEST(EntityRelationerTest, TwentyFiveTasksOfThreeGardensReadTheGardensOnce) {
  WiredStorage w;
  const std::vector<std::string> gardens{w.Garden("North"), w.Garden("South"), w.Garden("East")};
  // i % 3 spreads the tasks over the gardens, so tasks 1, 4, 7 and so on belong to South.
  for (int i = 0; i < 25; ++i) w.GardenTask("Task " + std::to_string(i), gardens[i % 3]);
  auto [tasks, err] = w.c.GardenTaskFetcher->FindSet(ctx::Background());
  ASSERT_EQ(tasks.size(), 25u);
  // Clears the statements made by setup and FindSet so that only the hydration's reads are
  // counted.
  w.storage.sql->Clear();

  ASSERT_EQ(w.c.GardenTaskRelationer->HydrateGarden(ctx::Background(), tasks), nullptr);

  ASSERT_EQ(w.Statements(), 1);
  EXPECT_EQ(w.Reads("gardens"), 1);
  // One statement with three arguments: the distinct garden ids, not one per task.
  EXPECT_EQ(w.storage.sql->Statements()[0].Args.size(), 3u);
  for (const auto& t : tasks) {
    ASSERT_NE(t->Garden, nullptr);
    EXPECT_EQ(t->Garden->Id, t->GardenId);
  }
  // Tasks 0 and 3 share a garden, and they get the same record object.
  EXPECT_EQ(tasks[0]->Garden, tasks[3]->Garden);  // one record per garden
  EXPECT_EQ(tasks[1]->Garden->Name, "South");
}

TEST(EntityRelationerTest, MissingAndEmptyKeysClearTheReference) {
  WiredStorage w;
  const auto garden = w.Garden("North");
  const auto plantation = w.Plantation("Row", "", garden);
  w.GardenTask("kept", garden);
  // This task points at garden id "99", which does not exist, and also has a plantation.
  w.GardenTask("orphan", "99", plantation);
  w.GardenTask("loose", "");
  auto [tasks, err] = w.c.GardenTaskFetcher->FindSet(ctx::Background());
  ASSERT_EQ(tasks.size(), 3u);
  // Sets a placeholder garden on every task to show that hydration overwrites it, or clears it
  // when the key finds nothing.
  for (const auto& t : tasks) t->Garden = std::make_shared<mdl::Garden>();  // stale
  w.storage.sql->Clear();

  ASSERT_EQ(w.c.GardenTaskRelationer->HydrateGarden(ctx::Background(), tasks), nullptr);
  ASSERT_EQ(w.c.GardenTaskRelationer->HydratePlantation(ctx::Background(), tasks), nullptr);

  // Two statements, one for each relation hydrated.
  EXPECT_EQ(w.Statements(), 2);
  ASSERT_NE(tasks[0]->Garden, nullptr);
  EXPECT_EQ(tasks[0]->Garden->Name, "North");
  EXPECT_EQ(tasks[1]->Garden, nullptr);
  EXPECT_EQ(tasks[2]->Garden, nullptr);
  ASSERT_NE(tasks[1]->Plantation, nullptr);
  EXPECT_EQ(tasks[1]->Plantation->Name, "Row");
}

// When no task has a key, nothing is read and the existing reference stays as it was, unlike the
// missing-key case above where it is cleared.
TEST(EntityRelationerTest, NoKeysNoRead) {
  WiredStorage w;
  w.GardenTask("loose", "");
  auto [tasks, err] = w.c.GardenTaskFetcher->FindSet(ctx::Background());
  const auto stale = std::make_shared<mdl::Garden>();
  tasks[0]->Garden = stale;
  w.storage.sql->Clear();

  EXPECT_EQ(w.c.GardenTaskRelationer->HydrateGarden(ctx::Background(), tasks), nullptr);
  // An empty list of gardens makes no read either.
  EXPECT_EQ(w.c.GardenRelationer->HydrateGardenTasks(ctx::Background(), {}), nullptr);
  EXPECT_EQ(w.Statements(), 0);
  EXPECT_EQ(tasks[0]->Garden, stale);
}

TEST(EntityRelationerTest, HasManyAppendsInReadOrderWithOneRead) {
  WiredStorage w;
  const auto north = w.Garden("North");
  const auto south = w.Garden("South");
  w.Garden("Empty");
  w.GardenTask("n1", north);
  w.GardenTask("s1", south);
  w.GardenTask("n2", north);
  // Sorted by name, the gardens come back as Empty, North, South.
  auto [gardens, err] = w.c.GardenFetcher->FindSet(ctx::Background());  // by name
  ASSERT_EQ(gardens.size(), 3u);
  w.storage.sql->Clear();

  ASSERT_EQ(w.c.GardenRelationer->HydrateGardenTasks(ctx::Background(), gardens), nullptr);
  EXPECT_EQ(w.Reads("garden_tasks"), 1);
  auto names = [](const mdl::Garden& g) {
    std::vector<std::string> out;
    for (const auto& t : g.GardenTasks) out.push_back(t->Name);
    return out;
  };
  EXPECT_TRUE(gardens[0]->GardenTasks.empty());  // Empty
  EXPECT_EQ(names(*gardens[1]), (std::vector<std::string>{"n1", "n2"}));
  EXPECT_EQ(names(*gardens[2]), (std::vector<std::string>{"s1"}));

  // A second load appends again: the lists are not cleared first.
  ASSERT_EQ(w.c.GardenRelationer->HydrateGardenTasks(ctx::Background(), gardens), nullptr);
  EXPECT_EQ(names(*gardens[1]), (std::vector<std::string>{"n1", "n2", "n1", "n2"}));
}

// The caller's mod adds a name filter on top of the relationer's own read, and afterwards still
// holds just that one filter.
TEST(EntityRelationerTest, AGivenFetcherModNarrowsTheReadAndStaysTheCallers) {
  WiredStorage w;
  const auto north = w.Garden("North");
  w.GardenTask("weed", north);
  w.GardenTask("water", north);
  auto [gardens, err] = w.c.GardenFetcher->FindSet(ctx::Background());
  relationer::RelationerMod mod{w.c.GardenTaskFetcher->Mod()};
  mod.FetcherMod->ExactStringValueFilter("name", "water");

  ASSERT_EQ(w.c.GardenRelationer->HydrateGardenTasks(ctx::Background(), gardens, &mod), nullptr);
  ASSERT_EQ(gardens[0]->GardenTasks.size(), 1u);
  EXPECT_EQ(gardens[0]->GardenTasks[0]->Name, "water");
  EXPECT_EQ(mod.FetcherMod->Filters.size(), 1u);
}

}  // namespace
