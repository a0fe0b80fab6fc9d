/*
 * Tests UpdateFormMolder in both directions. ToEntity compares each form field with the stored
 * entity, copies the ones that differ and returns their names in form order, and ToForm fills a
 * form from an entity. The cases start from a form that equals the stored plant, change one or a
 * few fields, and check the returned names and the copied values.
 */
#include "src/lib/molder/update_form_molder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "src/mdl/garden_task.hpp"
#include "src/mdl/plant.hpp"
#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/dat/forms/update_plant_form.hpp"

namespace {

using PlantForm = forms::UpdatePlantForm;
using TaskForm = forms::UpdateGardenTaskForm;

// Builds a form that equals the entity in every field but Id, so each case reports only what its
// change function changed.
PlantForm molderFormOf(const mdl::Plant& p) {
  PlantForm f;
  f.Id = "other id: never compared";
  f.Data = jsoner::RawJson{p.Data};
  f.Description = p.Description;
  f.Exposition = p.Exposition;
  f.Harvested = p.Harvested;
  f.Name = p.Name;
  f.Perennial = p.Perennial;
  f.Reference = p.Reference;
  f.Size = p.Size;
  return f;
}

TEST(UpdateFormMolderTest, NamesTheChangedFieldsInFormOrderAndCopiesThem) {
  mdl::Plant stored;
  stored.Id = "4";
  stored.Data = "{}";
  stored.Name = "Rose";
  stored.Harvested = 1;
  const molder::UpdateFormMolder<PlantForm, mdl::Plant> molder;

  struct Case {
    const char* what;
    void (*change)(PlantForm&);
    std::vector<std::string> changed;
  };
  // "letter case" shows that strings are compared exactly, "json bytes" shows that Data is
  // compared as text even when the JSON means the same, and NaN against the stored 1 counts as a
  // change.
  const Case cases[] = {
      {"nothing", [](PlantForm&) {}, {}},
      {"letter case", [](PlantForm& f) { f.Name = "rose"; }, {"Name"}},
      {"json bytes", [](PlantForm& f) { f.Data.Text = "{ }"; }, {"Data"}},
      {"numbers and flag",
       [](PlantForm& f) {
         f.Size = 2;
         f.Perennial = true;
         f.Harvested = 1.5;
       },
       {"Harvested", "Perennial", "Size"}},
      {"not a number", [](PlantForm& f) { f.Harvested = std::nan(""); }, {"Harvested"}},
  };
  for (const Case& c : cases) {
    mdl::Plant plant = stored;
    PlantForm form = molderFormOf(stored);
    c.change(form);
    EXPECT_EQ(molder.ToEntity(form, plant), c.changed) << c.what;
    // Id is neither compared nor copied, so the form's different Id never reaches the plant.
    EXPECT_EQ(plant.Id, "4") << c.what;
    EXPECT_EQ(plant.Name, form.Name) << c.what;
    EXPECT_EQ(plant.Size, form.Size) << c.what;
  }
}

TEST(UpdateFormMolderTest, APointInTimeChangesWithItsZone) {
  mdl::GardenTask stored;
  stored.StartDate = tempo::Instant::FromCivil(2024, 5, 1, 10, 30);
  const molder::UpdateFormMolder<TaskForm, mdl::GardenTask> molder;

  TaskForm same;
  same.StartDate = stored.StartDate;
  mdl::GardenTask task = stored;
  EXPECT_TRUE(molder.ToEntity(same, task).empty());

  TaskForm elsewhere = same;
  // The same instant shown at a 3600-second offset still counts as a change, and the offset is
  // copied onto the task.
  elsewhere.StartDate = stored.StartDate.In(3600);
  EXPECT_EQ(molder.ToEntity(elsewhere, task), std::vector<std::string>{"StartDate"});
  EXPECT_EQ(task.StartDate.Offset(), 3600);

  TaskForm relation = elsewhere;
  relation.GardenId = "12";
  // task already took the new StartDate in the previous call, so only GardenId differs now.
  EXPECT_EQ(molder.ToEntity(relation, task), std::vector<std::string>{"GardenId"});
  EXPECT_EQ(task.GardenId, "12");
}

}  // namespace

namespace {

// ToForm goes the other way and copies Id as well, unlike ToEntity.
TEST(UpdateFormMolderTest, ToFormFillsEveryFieldFromTheEntity) {
  mdl::Plant plant;
  plant.Id = "9";
  plant.Data = "[1]";
  plant.Name = "Fern";
  plant.Harvested = 0.5;
  plant.Perennial = true;
  PlantForm form;
  molder::UpdateFormMolder<PlantForm, mdl::Plant>().ToForm(form, plant);
  EXPECT_EQ(form.Id, "9");
  EXPECT_EQ(form.Data.Text, "[1]");
  EXPECT_EQ(form.Name, "Fern");
  EXPECT_EQ(form.Harvested, 0.5);
  EXPECT_TRUE(form.Perennial);
}

}  // namespace
