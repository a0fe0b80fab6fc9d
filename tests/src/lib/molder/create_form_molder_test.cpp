/*
 * Checks that CreateFormMolder copies each form field into the entity field with the same key,
 * exactly as posted, and leaves fields that have no match alone.
 */
#include "src/lib/molder/create_form_molder.hpp"

#include <gtest/gtest.h>

#include "src/mdl/plant.hpp"
#include "src/dat/forms/create_plant_form.hpp"
#include "src/dat/forms/create_plant_task_form.hpp"
#include "src/mdl/plant_task.hpp"

namespace {

// Bad JSON, padding spaces, an empty name and a negative size all come through unchanged, so the
// molder does no checking of its own.
TEST(CreateFormMolderTest, CopiesEveryFieldOfTheSameKeyAsPosted) {
  forms::CreatePlantForm form;
  form.Data = jsoner::RawJson{"{not json"};
  form.Description = " spaced ";
  form.Harvested = 2.5;
  form.Name = "";
  form.Perennial = true;
  form.Size = -3;

  mdl::Plant plant;
  molder::CreateFormMolder<forms::CreatePlantForm, mdl::Plant>().ToEntity(form, plant);
  // Id and CreatedAt keep their defaults because the form sets neither of them.
  EXPECT_EQ(plant.Id, "");  // the handler's business
  EXPECT_EQ(plant.Name, "");
  EXPECT_EQ(plant.Data, "{not json");
  EXPECT_EQ(plant.Description, " spaced ");
  EXPECT_EQ(plant.Harvested, 2.5);
  EXPECT_TRUE(plant.Perennial);
  EXPECT_EQ(plant.Size, -3);
  EXPECT_TRUE(plant.CreatedAt.IsZero());
}

// SendEmail has no entity field, so it is skipped without error while Name and the empty PlantId
// are still copied.
TEST(CreateFormMolderTest, AFormOnlyFieldReachesNoEntityField) {
  forms::CreatePlantTaskForm form;
  form.Name = "Prune";
  form.PlantId = "";
  form.SendEmail = true;
  mdl::PlantTask task;
  molder::CreateFormMolder<forms::CreatePlantTaskForm, mdl::PlantTask>().ToEntity(form, task);
  EXPECT_EQ(task.Name, "Prune");
  EXPECT_EQ(task.PlantId, "");
}

}  // namespace
