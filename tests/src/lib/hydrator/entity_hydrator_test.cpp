/*
 * Checks entity hydrators, which load an entity's related records after a fetch, either by a named
 * preset or by a HydratorMod of relation paths. HydratorGarden stores one garden, plant,
 * plantation and task through the wired container. Its all() fetches a kind and then clears the
 * recorded SQL, so Statements counts only the hydrator's reads. The tests pin which presets exist,
 * how deep they reach, how paths are deduplicated and ordered, and that each has-many relation
 * costs one read.
 */
#include "src/lib/hydrator/entity_hydrator.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "tests/src/app/container/wired_storage.hpp"

namespace {

using wired_test::WiredStorage;

// A garden with a plantation of a plant, and a task in that plantation.
struct HydratorGarden : WiredStorage {
  std::string garden = Garden("North");
  std::string plant = Plant("Rose");
  std::string plantation = Plantation("Row", plant, garden);
  std::string task = GardenTask("Weed", garden, plantation);

  template <class F>
  auto all(const F& fetcher) {
    auto [list, err] = fetcher->FindSet(ctx::Background());
    // The fetch's own statements are cleared. Its error is dropped, so a failing fetch shows up
    // later only as an empty list.
    storage.sql->Clear();
    return list;
  }
};

std::string hydratorRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const fault::Raised& r) {
    // Gives the structured error's text when there is one, otherwise the raise's own text, and an
    // empty string when f returns normally.
    return erro::As(r.Err()) ? erro::As(r.Err())->Text : r.Text();
  }
  return "";
}

TEST(EntityHydratorTest, OnlyListAndShowArePresets) {
  HydratorGarden w;
  auto tasks = w.all(w.c.GardenTaskFetcher);
  auto users = w.all(w.c.UserFetcher);
  // Preset names must match exactly. A different case, a trailing space, an empty name or an
  // unknown name all raise, for tasks and users alike, and before any SQL runs.
  for (const std::string preset : {"LIST", "detail", "", "list "}) {
    SCOPED_TRACE(preset);
    EXPECT_EQ(hydratorRaised(
                  [&] { w.c.GardenTaskHydrator->ManyViaPreset(ctx::Background(), tasks, preset); }),
              "Invalid preset");
    EXPECT_EQ(hydratorRaised([&] {
                w.c.GardenTaskHydrator->OneViaPreset(ctx::Background(), tasks[0], preset);
              }),
              "Invalid preset");
    EXPECT_EQ(
        hydratorRaised([&] { w.c.UserHydrator->ManyViaPreset(ctx::Background(), users, preset); }),
        "Invalid preset");
  }
  EXPECT_EQ(w.Statements(), 0);
}

TEST(EntityHydratorTest, PresetsLoadTheReferencesOneLevelDeep) {
  HydratorGarden w;
  auto tasks = w.all(w.c.GardenTaskFetcher);
  // The list preset loads a task's garden and plantation in two reads, one per relation, and stops
  // there. The plantation's plant and the garden's tasks stay unloaded.
  ASSERT_EQ(w.c.GardenTaskHydrator->ManyViaPreset(ctx::Background(), tasks, "list"), nullptr);
  ASSERT_NE(tasks[0]->Garden, nullptr);
  ASSERT_NE(tasks[0]->Plantation, nullptr);
  EXPECT_EQ(tasks[0]->Plantation->Plant, nullptr);
  EXPECT_TRUE(tasks[0]->Garden->GardenTasks.empty());
  EXPECT_EQ(w.Statements(), 2);

  // Gardens, plants and users get nothing from either preset.
  auto gardens = w.all(w.c.GardenFetcher);
  auto plants = w.all(w.c.PlantFetcher);
  auto users = w.all(w.c.UserFetcher);
  // Both presets run for these kinds without error and without a single read.
  for (const std::string preset : {"list", "show"}) {
    EXPECT_EQ(w.c.GardenHydrator->ManyViaPreset(ctx::Background(), gardens, preset), nullptr);
    EXPECT_EQ(w.c.PlantHydrator->OneViaPreset(ctx::Background(), plants[0], preset), nullptr);
    EXPECT_EQ(w.c.UserHydrator->ManyViaPreset(ctx::Background(), users, preset), nullptr);
  }
  EXPECT_EQ(w.Statements(), 0);
  EXPECT_TRUE(gardens[0]->GardenTasks.empty());
}

TEST(EntityHydratorTest, ModPathsLoadEachRelationOnceInTheKindsOrder) {
  HydratorGarden w;
  auto plantations = w.all(w.c.PlantationFetcher);

  hydrator::HydratorMod mod;
  // garden is named twice, yet reads follow the kind's relation order, plants before gardens,
  // rather than the order the paths were added.
  mod.AddHydratingPath({"garden"});
  mod.AddHydratingPath({"plant"});
  mod.AddHydratingPath({"garden"});
  mod.AddHydratingPath({"garden_tasks", "garden"});  // nested: ignored
  mod.AddHydratingPath({"seed_programs"});           // not a plantation's: ignored
  ASSERT_EQ(w.c.PlantationHydrator->Many(ctx::Background(), plantations, mod), nullptr);

  const auto texts = w.storage.sql->Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find(" FROM plants "), std::string::npos);
  EXPECT_NE(texts[1].find(" FROM gardens "), std::string::npos);
  // garden_tasks was named only as the start of a nested path, so it stays empty.
  EXPECT_TRUE(plantations[0]->GardenTasks.empty());
  EXPECT_EQ(plantations[0]->Garden->Name, "North");
}

TEST(EntityHydratorTest, APresetExtendsTheCallersMod) {
  HydratorGarden w;
  auto tasks = w.all(w.c.GardenTaskFetcher);
  auto mod = std::make_shared<hydrator::HydratorMod>();
  // The preset's paths are added to this mod in place, so the caller sees them afterwards.
  mod->AddHydratingPath({"plantation"});
  ASSERT_EQ(w.c.GardenTaskHydrator->OneViaPreset(ctx::Background(), tasks[0], "show", mod),
            nullptr);
  EXPECT_EQ(w.Statements(), 2);  // the plantation once, though named twice
  // There are three paths in all, garden among them, and the preset adds no nested path.
  EXPECT_EQ(mod->Paths.size(), 3u);
  EXPECT_TRUE(mod->Contains({"garden"}));
  EXPECT_FALSE(mod->Contains({"plantation", "plant"}));

  hydrator::HydratorMod nested;
  nested.AddHydratingPath({"plantation", "plant"});
  ASSERT_EQ(w.c.GardenTaskHydrator->Many(ctx::Background(), tasks, nested), nullptr);
  EXPECT_EQ(w.Statements(), 2);
}

TEST(EntityHydratorTest, EveryHasManyOfAPlantIsOneRead) {
  HydratorGarden w;
  // Adds a plant task and a seed program to the stored plant, so each has-many list gets one row.
  w.Insert("INSERT INTO plant_tasks(description, name, plant_id) VALUES ('', 'Prune', ?)",
           {w.plant});
  w.Insert(
      "INSERT INTO seed_programs(contact, description, name, plant_id) VALUES "
      "('', '', 'Spring', ?)",
      {w.plant});
  auto plants = w.all(w.c.PlantFetcher);
  hydrator::HydratorMod mod;
  for (const char* name : {"seed_programs", "plant_tasks", "plantations"}) {
    mod.AddHydratingPath({name});
  }
  // Three has-many relations cost three reads: each relation is loaded with one statement.
  ASSERT_EQ(w.c.PlantHydrator->One(ctx::Background(), plants[0], mod), nullptr);
  EXPECT_EQ(w.Statements(), 3);
  ASSERT_EQ(plants[0]->PlantTasks.size(), 1u);
  EXPECT_EQ(plants[0]->PlantTasks[0]->Name, "Prune");
  ASSERT_EQ(plants[0]->Plantations.size(), 1u);
  EXPECT_EQ(plants[0]->Plantations[0]->Name, "Row");
  ASSERT_EQ(plants[0]->SeedPrograms.size(), 1u);
  EXPECT_EQ(plants[0]->SeedPrograms[0]->Name, "Spring");
}

}  // namespace
