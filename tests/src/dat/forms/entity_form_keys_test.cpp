/*
 * Checks the entity forms' field keys and their JSON decoding and encoding. formKeysJoined lists a
 * form's reflected field names in declaration order, and formKeysDecoded decodes JSON into a form,
 * recording a test failure instead of stopping. The tests pin the key order, with every update
 * form starting at id. They also check that keys match exactly or without regard to case, that
 * unknown keys are ignored, that data keeps its raw JSON text, that start dates need a time and a
 * zone, and how wizard steps are encoded.
 */
#include "src/dat/forms/entity_form_keys.hpp"

#include <gtest/gtest.h>

#include "src/dat/forms/create_garden_form.hpp"
#include "src/dat/forms/create_garden_task_form.hpp"
#include "src/dat/forms/create_plant_form.hpp"
#include "src/dat/forms/create_plant_task_form.hpp"
#include "src/dat/forms/create_plantation_form.hpp"
#include "src/dat/forms/create_seed_program_form.hpp"
#include "src/dat/forms/create_user_form.hpp"
#include "src/dat/forms/perform_renew_orders_form.hpp"
#include "src/dat/forms/update_garden_form.hpp"
#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/dat/forms/update_plant_form.hpp"
#include "src/dat/forms/update_plant_task_form.hpp"
#include "src/dat/forms/update_plantation_form.hpp"
#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/dat/forms/update_user_form.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace {

// Joins Form's reflected field names with single spaces, e.g. "id name" for UpdateUserForm.
template <typename Form>
std::string formKeysJoined() {
  std::string keys;
  reflect::ForEachField<Form>([&](auto f) {
    // The separator goes only before the second and later names, so there is no leading or
    // trailing space.
    if (!keys.empty()) keys += ' ';
    keys += f.Name;
  });
  return keys;
}

// Decodes json into a default-built Form; a decoding error adds a failure with the error text and
// the input, and the form is still returned so the test can go on.
template <typename Form>
Form formKeysDecoded(std::string_view json) {
  Form form;
  if (auto err = jsoner::TryDecode(json, form)) ADD_FAILURE() << err->Error() << " in " << json;
  return form;
}

}  // namespace

TEST(FormRecordKeys, EveryFormInFormOrderUpdatesStartWithId) {
  using namespace forms;
  // Each pair holds the joined keys of one form and the order expected for them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {formKeysJoined<CreateGardenForm>(), "name picture"},
      {formKeysJoined<UpdateGardenForm>(), "id name picture"},
      {formKeysJoined<CreateGardenTaskForm>(),
       "description name start_date garden_id plantation_id"},
      {formKeysJoined<UpdateGardenTaskForm>(),
       "id description name start_date garden_id plantation_id"},
      {formKeysJoined<CreatePlantForm>(),
       "data description exposition harvested name perennial reference size"},
      {formKeysJoined<UpdatePlantForm>(),
       "id data description exposition harvested name perennial reference size"},
      {formKeysJoined<CreatePlantTaskForm>(), "description name start_date plant_id send_email"},
      // The update form has no send-email field at all.
      {formKeysJoined<UpdatePlantTaskForm>(), "id description name start_date plant_id"},
      {formKeysJoined<CreatePlantationForm>(), "name planted_at plant_id garden_id"},
      {formKeysJoined<UpdatePlantationForm>(), "id name planted_at plant_id garden_id"},
      {formKeysJoined<CreateSeedProgramForm>(), "contact description name plant_id"},
      {formKeysJoined<UpdateSeedProgramForm>(), "id contact description name plant_id"},
      {formKeysJoined<CreateUserForm>(), "name"},
      {formKeysJoined<UpdateUserForm>(), "id name"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(FormRecordJson, KeysMatchExactlyOrWithoutCaseAndUnknownKeysAreIgnored) {
  // "Name" matches the name key without regard to case, and "nope" matches no field, so it is
  // ignored without an error.
  EXPECT_EQ(formKeysDecoded<forms::CreateUserForm>(R"({"Name":"Bob","nope":1})").Name, "Bob");
  EXPECT_EQ(formKeysDecoded<forms::UpdateUserForm>(R"({"id":"7","NAME":"Al"})"),
            (forms::UpdateUserForm{.Id = "7", .Name = "Al"}));
  // A missing key leaves its field unset.
  EXPECT_EQ(formKeysDecoded<forms::CreatePlantForm>(R"({"name":"Rose"})"),
            (forms::CreatePlantForm{.Name = "Rose"}));
  // Shows a fractional harvested value, a negative size and a boolean read into their typed
  // fields.
  const auto plant = formKeysDecoded<forms::CreatePlantForm>(
      R"({"harvested":2.5,"size":-3,"perennial":true,"reference":"R1"})");
  EXPECT_EQ(plant.Harvested, 2.5);
  EXPECT_EQ(plant.Size, -3);
  EXPECT_TRUE(plant.Perennial);
  EXPECT_EQ(plant.Reference, "R1");
}

TEST(FormRecordJson, DataKeepsTheExactJsonText) {
  for (const std::string raw : {R"({ "a" : [1, 2.50], "b":"\u00e9" })", R"([ 1,  "x" ])",
                                R"("just text")", "12.0", "null"}) {
    const auto form =
        formKeysDecoded<forms::UpdatePlantForm>(R"({"id":"1", "data": )" + raw + " }");
    EXPECT_EQ(form.Data.Text, raw);
  }
}

TEST(FormRecordJson, StartDateKeepsItsZoneAndNeedsATime) {
  const auto task = formKeysDecoded<forms::CreatePlantTaskForm>(
      R"({"start_date":"2024-03-05T14:30:15.5+02:00","send_email":true})");
  // 2 * 3600 is the +02:00 offset in seconds, and .5 seconds is 500'000'000 ns.
  EXPECT_TRUE(task.StartDate.Identical(
      tempo::Instant::FromCivil(2024, 3, 5, 14, 30, 15, 500'000'000, 2 * 3600)));
  EXPECT_TRUE(task.SendEmail);

  const std::vector<std::string> refused = {
      R"({"start_date":"2024-03-05"})",           // a date without a time
      R"({"start_date":"2024-03-05T14:30:00"})",  // no zone
      R"({"start_date":1709647800})",             // not a text
  };
  // Each refused body must fail, and its error must name start_date; CreateGardenTaskForm has the
  // same start_date field.
  for (const auto& body : refused) {
    forms::CreateGardenTaskForm form;
    const auto err = jsoner::TryDecode(body, form);
    ASSERT_NE(err, nullptr) << body;
    EXPECT_NE(err->Error().find("start_date"), std::string::npos) << err->Error();
  }
}

TEST(FormRecordJson, WizardStepsAreWrittenUnderTheirFieldNames) {
  forms::PerformRenewOrdersForm wizard{.Confirm = true, .Step = "2"};
  wizard.Step1 = std::make_shared<forms::Step1PerformRenewOrdersForm>();
  wizard.Step1->Crops.push_back(std::make_shared<forms::CropStep1PerformRenewOrdersForm>(
      forms::CropStep1PerformRenewOrdersForm{.PlantId = "4", .Quantity = 3}));
  // The form's own keys are lowercase, while Step1, Step2, Step3 and Crops are written under their
  // field names; steps left unset are written as null.
  EXPECT_EQ(jsoner::Encode(wizard),
            R"({"confirm":true,"step":"2","Step1":{"grouped":false,"Crops":[{"plant_id":"4",)"
            R"("quantity":3}]},"Step2":null,"Step3":null})");
}
