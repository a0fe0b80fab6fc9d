#include "src/lib/molder/create_form_molder.hpp"

#include <gtest/gtest.h>

#include "src/mdl/plant.hpp"
#include "tests/src/lib/molder/molder_forms.hpp"

namespace {

TEST(CreateFormMolderTest, CopiesEveryFieldOfTheSameKeyAsPosted) {
  molder_test::PlantForm form;
  form.Id = "7";
  form.Data = jsoner::RawJson{"{not json"};
  form.Description = " spaced ";
  form.Harvested = 2.5;
  form.Name = "";
  form.Perennial = true;
  form.Size = -3;
  form.SendEmail = true;

  mdl::Plant plant;
  molder::CreateFormMolder<molder_test::PlantForm, mdl::Plant>().ToEntity(form, plant);
  EXPECT_EQ(plant.Id, "");  // the handler's business
  EXPECT_EQ(plant.Data, "{not json");
  EXPECT_EQ(plant.Description, " spaced ");
  EXPECT_EQ(plant.Harvested, 2.5);
  EXPECT_TRUE(plant.Perennial);
  EXPECT_EQ(plant.Size, -3);
  EXPECT_TRUE(plant.CreatedAt.IsZero());
}

}  // namespace
