/*
 * Runs each kind's create action on the whole container over a test database, and checks what a
 * run leaves: the output form and one success message, one stored row, and one event naming the
 * operation and resource. Each kind has its own action and fetcher types, so the cases sit in a
 * tuple, and ForEachCase calls the generic lambda once per element. Further tests cover a garden's
 * upload name, fields stored without checks, and a write that fails.
 */
#include "src/srv/mae_kit/create_steps.hpp"

#include <gtest/gtest.h>

#include "src/dat/maes/list_garden_tasks_mae_out.hpp"
#include "src/lib/reflect/demangle.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

// One kind's create action and its fetcher, with what a run must leave behind.
template <class Mae, class Fetcher>
struct CreateCase {
  // Member pointers into the container; a.c.*mae and a.c.*fetcher pick one kind's services.
  std::shared_ptr<Mae> container::MaeServices::*mae;
  std::shared_ptr<Fetcher> container::FetcherServices::*fetcher;
  // operation is the event's What. Its text after "create_" (7 characters) is the resource type;
  // for example, "create_garden_task" gives "garden_task". message is the success title.
  const char* operation;
  const char* message;
};

// MaeOwner is deduced from the member pointer as passed, and returned as a MaeServices member
// pointer.
template <class Mae, class Fetcher, class MaeOwner>
CreateCase<Mae, Fetcher> createCase(std::shared_ptr<Mae> MaeOwner::*mae,
                                    std::shared_ptr<Fetcher> container::FetcherServices::*fetcher,
                                    const char* operation, const char* message) {
  return {mae, fetcher, operation, message};
}

const auto kCreateCases = std::make_tuple(
    createCase(&C::CreateGardenMae, &C::GardenFetcher, "create_garden", "New garden created"),
    createCase(&C::CreateGardenTaskMae, &C::GardenTaskFetcher, "create_garden_task",
               "New garden task created"),
    createCase(&C::CreatePlantMae, &C::PlantFetcher, "create_plant", "New plant created"),
    createCase(&C::CreatePlantTaskMae, &C::PlantTaskFetcher, "create_plant_task",
               "New plant task created"),
    createCase(&C::CreatePlantationMae, &C::PlantationFetcher, "create_plantation",
               "New plantation created"),
    createCase(&C::CreateSeedProgramMae, &C::SeedProgramFetcher, "create_seed_program",
               "New seed program created"),
    createCase(&C::CreateUserMae, &C::UserFetcher, "create_user", "New user created"));

// Only the form name is set; every other input field keeps its default.
template <class Mae>
std::shared_ptr<typename Mae::In> createInput(const std::string& name) {
  auto in = std::make_shared<typename Mae::In>();
  in->Request.Form.Name = name;
  return in;
}

TEST(CreateStepsTest, EveryKindStoresItsRowWithOneEventAndOneMessage) {
  action_test::Actions a;
  // One Actions and database serve all kinds, so the stored events grow by one per case; this
  // counter tracks the expected total.
  int events = 0;
  action_test::ForEachCase(kCreateCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    auto [out, err] = mae.Act(ctx::Background(), createInput<Mae>("Rosa"));
    ASSERT_EQ(err, nullptr) << k.operation;
    EXPECT_TRUE(out->Success);
    EXPECT_EQ(out->Response.Form.Name, "Rosa");
    EXPECT_FALSE(out->Response.FormFields.empty()) << k.operation;
    ASSERT_NE(out->Response.FormBag, nullptr);
    EXPECT_TRUE(out->Response.FormBag->Invalidations.empty());
    ASSERT_EQ(out->Extra.Messages.size(), 1u);
    EXPECT_EQ(out->Extra.Messages[0]->Title, k.message);
    EXPECT_EQ(out->Extra.Messages[0]->Kind, "success");
    EXPECT_EQ(out->Extra.Messages[0]->Body, "");

    // Each kind has its own table and runs once, so exactly one row is expected.
    const auto all = (a.c.*k.fetcher)->MustFindAll(ctx::Background());
    ASSERT_EQ(all.size(), 1u) << k.operation;
    EXPECT_EQ(all[0]->Name, "Rosa");
    const auto stored = action_test::Events(a);
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(++events));
    EXPECT_EQ(stored.back().What, k.operation);
    EXPECT_EQ(stored.back().ResourceId, all[0]->Id);
    EXPECT_EQ(stored.back().ResourceType, std::string(k.operation).substr(7));
    EXPECT_EQ(stored.back().Why, "");
  });
}

TEST(CreateStepsTest, TheDevelopmentRecordNamesTheRecordsAsDeclared) {
  EXPECT_EQ(reflect::DemangledName(typeid(maes::CreateGardenMaeIn)), "maes::CreateGardenMaeIn");
  EXPECT_EQ(reflect::DemangledName(typeid(maes::ListGardenTasksMaeOut)),
            "maes::ListGardenTasksMaeOut");
}

// A path upload stores its base name, and a bare name is stored as is. An empty upload keeps the
// posted Picture.
TEST(CreateStepsTest, AGardenStoresTheBaseNameOfItsUpload) {
  action_test::Actions a;
  struct Case {
    const char* upload;
    const char* posted;
    const char* stored;
  };
  for (const Case& c : {Case{"/tmp/uploads/rose.png", "old.png", "rose.png"},
                        Case{"rose.png", "old.png", "rose.png"},
                        Case{"", "kept.png", "kept.png"}}) {
    auto in = createInput<mae::CreateGardenMae>("G");
    in->Request.Form.Picture = c.posted;
    in->Request.Files.Picture = c.upload;
    auto [out, err] = a.c.CreateGardenMae->Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr);
    EXPECT_EQ(out->Response.Form.Picture, c.posted);  // the form as posted
    EXPECT_EQ(a.Load<mdl::Garden>(*a.c.GardenFetcher, out->Response.Garden->Id)->Picture, c.stored)
        << c.upload;
  }
}

// No field is validated: malformed JSON data, an empty name and an id naming no plant are all
// stored as given.
TEST(CreateStepsTest, FieldsAreStoredAsPostedWithoutChecks) {
  action_test::Actions a;
  auto plant = createInput<mae::CreatePlantMae>("");
  plant->Request.Form.Data = jsoner::RawJson{"{not json"};
  plant->Request.Form.Harvested = 2.5;
  auto [plantOut, plantErr] = a.c.CreatePlantMae->Act(ctx::Background(), plant);
  ASSERT_EQ(plantErr, nullptr);
  const auto stored = a.Load<mdl::Plant>(*a.c.PlantFetcher, plantOut->Response.Plant->Id);
  EXPECT_EQ(stored->Data, "{not json");
  EXPECT_EQ(stored->Name, "");
  EXPECT_EQ(stored->Harvested, 2.5);

  // SendEmail is echoed back unchanged for both values.
  for (bool send : {false, true}) {
    auto task = createInput<mae::CreatePlantTaskMae>("T");
    task->Request.Form.PlantId = "404";  // names no plant
    task->Request.Form.SendEmail = send;
    auto [out, err] = a.c.CreatePlantTaskMae->Act(ctx::Background(), task);
    ASSERT_EQ(err, nullptr);
    EXPECT_EQ(out->Response.Form.SendEmail, send);
    EXPECT_EQ(a.Load<mdl::PlantTask>(*a.c.PlantTaskFetcher, out->Response.PlantTask->Id)->PlantId,
              "404");
  }
}

// Dropping the events table makes the event write fail. The action then returns an error with
// Success false, no user, the posted form and no message, and the users count of zero shows the
// user row is not kept either.
TEST(CreateStepsTest, AFailedWriteKeepsTheFormAndLeavesNoRowEventOrMessage) {
  action_test::Actions a;
  a.c.SqlDb->GetDb(ctx::Background()).Exec("DROP TABLE events", {});
  auto [out, err] = a.c.CreateUserMae->Act(ctx::Background(), createInput<mae::CreateUserMae>("U"));
  ASSERT_NE(err, nullptr);
  EXPECT_FALSE(out->Success);
  EXPECT_EQ(out->Response.User, nullptr);
  EXPECT_EQ(out->Response.Form.Name, "U");
  EXPECT_FALSE(out->Response.FormFields.empty());
  EXPECT_TRUE(out->Extra.Messages.empty());
  EXPECT_EQ(a.Count("users"), 0);
}

}  // namespace
