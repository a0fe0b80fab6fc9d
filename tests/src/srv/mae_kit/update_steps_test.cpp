#include "src/srv/mae_kit/update_steps.hpp"

#include <gtest/gtest.h>

#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

// One kind's update action, handler, fetcher and molder, with what a run must leave behind.
template <class Mae, class Handler, class Fetcher, class Molder>
struct UpdateCase {
  std::shared_ptr<Mae> container::MaeServices::*mae;
  std::shared_ptr<Handler> container::HandlerServices::*handler;
  std::shared_ptr<Fetcher> container::FetcherServices::*fetcher;
  std::shared_ptr<Molder> container::MolderServices::*molder;
  const char* operation;
  const char* message;
  const char* table;
};

template <class Mae, class Handler, class Fetcher, class Molder, class MaeOwner>
UpdateCase<Mae, Handler, Fetcher, Molder> updateCase(
    std::shared_ptr<Mae> MaeOwner::*mae,
    std::shared_ptr<Handler> container::HandlerServices::*h,
    std::shared_ptr<Fetcher> container::FetcherServices::*f,
    std::shared_ptr<Molder> container::MolderServices::*m, const char* operation,
    const char* message, const char* table) {
  return {mae, h, f, m, operation, message, table};
}

const auto kUpdateCases = std::make_tuple(
    updateCase(&C::UpdateGardenMae, &C::GardenHandler, &C::GardenFetcher,
               &C::UpdateGardenFormMolder, "update_garden", "Garden updated", "gardens"),
    updateCase(&C::UpdateGardenTaskMae, &C::GardenTaskHandler, &C::GardenTaskFetcher,
               &C::UpdateGardenTaskFormMolder, "update_garden_task", "Garden Task updated",
               "garden_tasks"),
    updateCase(&C::UpdatePlantMae, &C::PlantHandler, &C::PlantFetcher, &C::UpdatePlantFormMolder,
               "update_plant", "Plant updated", "plants"),
    updateCase(&C::UpdatePlantTaskMae, &C::PlantTaskHandler, &C::PlantTaskFetcher,
               &C::UpdatePlantTaskFormMolder, "update_plant_task", "Plant Task updated",
               "plant_tasks"),
    updateCase(&C::UpdatePlantationMae, &C::PlantationHandler, &C::PlantationFetcher,
               &C::UpdatePlantationFormMolder, "update_plantation", "Plantation updated",
               "plantations"),
    updateCase(&C::UpdateSeedProgramMae, &C::SeedProgramHandler, &C::SeedProgramFetcher,
               &C::UpdateSeedProgramFormMolder, "update_seed_program", "Seed Program updated",
               "seed_programs"),
    updateCase(&C::UpdateUserMae, &C::UserHandler, &C::UserFetcher, &C::UpdateUserFormMolder,
               "update_user", "User updated", "users"));

std::string updateLastUpdate(action_test::Actions& a) {
  std::string last;
  for (const auto& text : a.sql->Texts())
    if (text.rfind("UPDATE", 0) == 0) last = text;
  return last;
}

TEST(UpdateStepsTest, EveryKindWritesOnlyItsChangedFieldsWithOneEventAndOneMessage) {
  action_test::Actions a;
  int events = 0;
  action_test::ForEachCase(kUpdateCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    using E = typename std::decay_t<decltype(*(a.c.*k.handler))>::Entity;
    const std::string id = a.Store<E>(*(a.c.*k.handler), "old");
    const std::string other = a.Store<E>(*(a.c.*k.handler), "other");
    auto in = std::make_shared<typename Mae::In>();
    (a.c.*k.molder)->ToForm(in->Request.Form, *a.Load<E>(*(a.c.*k.fetcher), id));
    in->Request.Form.Name = "new";

    auto [out, err] = mae.Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr) << k.operation;
    EXPECT_TRUE(out->Success);
    EXPECT_TRUE(out->Response.FormFields.empty());
    ASSERT_NE(out->Response.FormBag, nullptr);
    ASSERT_EQ(out->Extra.Messages.size(), 1u);
    EXPECT_EQ(out->Extra.Messages[0]->Title, k.message);
    EXPECT_EQ(out->Extra.Messages[0]->Kind, "success");
    EXPECT_EQ(out->Extra.Messages[0]->Body, "");
    EXPECT_EQ(updateLastUpdate(a), "UPDATE " + std::string(k.table) +
                                       " set \"name\" = ?, \"updated_at\" = ? where id = ?");
    EXPECT_EQ(a.Load<E>(*(a.c.*k.fetcher), id)->Name, "new");
    EXPECT_EQ(a.Load<E>(*(a.c.*k.fetcher), other)->Name, "other");
    const auto stored = action_test::Events(a);
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(++events));
    EXPECT_EQ(stored.back().What, k.operation);
    EXPECT_EQ(stored.back().ResourceId, id);
    EXPECT_EQ(stored.back().ResourceType, std::string(k.operation).substr(7));
  });
}

TEST(UpdateStepsTest, AnUnknownOrEmptyIdIsNoEntityFoundAndTouchesNothing) {
  action_test::Actions a;
  action_test::ForEachCase(kUpdateCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    for (const char* id : {"", "404"}) {
      auto in = std::make_shared<typename Mae::In>();
      in->Request.Form.Id = id;
      a.sql->Clear();
      auto [out, err] = mae.Act(ctx::Background(), in);
      ASSERT_NE(err, nullptr) << k.operation;
      EXPECT_EQ(erro::As(err)->Text, "No entity found");
      EXPECT_EQ(erro::As(err)->Kind, "");
      EXPECT_FALSE(out->Success);
      EXPECT_TRUE(out->Extra.Messages.empty());
      EXPECT_EQ(updateLastUpdate(a), "");
    }
  });
  EXPECT_TRUE(action_test::Events(a).empty());
}

TEST(UpdateStepsTest, NothingChangedWritesEveryColumnAgain) {
  action_test::Actions a;
  const std::string id = a.Store<mdl::Garden>(*a.c.GardenHandler, "same");
  auto in = std::make_shared<mae::UpdateGardenMae::In>();
  in->Request.Form = {id, "same", ""};
  ASSERT_EQ(a.c.UpdateGardenMae->Act(ctx::Background(), in).second, nullptr);
  EXPECT_EQ(updateLastUpdate(a),
            "UPDATE gardens set \"name\" = ?, \"picture\" = ?, \"updated_at\" = ? where id = ?");
  EXPECT_EQ(action_test::Events(a).size(), 1u);
}

TEST(UpdateStepsTest, AnUploadIsWrittenAsThePictureEvenWhenOnlyTheNameChanged) {
  action_test::Actions a;
  auto garden = std::make_shared<mdl::Garden>();
  garden->Name = "G";
  garden->Picture = "old.png";
  ASSERT_EQ(a.Saved(*a.c.GardenHandler, garden), nullptr);
  auto in = std::make_shared<mae::UpdateGardenMae::In>();
  in->Request.Form = {garden->Id, "H", "old.png"};
  in->Request.Files.Picture = "/tmp/up/new.png";
  auto [out, err] = a.c.UpdateGardenMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(updateLastUpdate(a),
            "UPDATE gardens set \"name\" = ?, \"picture\" = ?, \"updated_at\" = ? where id = ?");
  const auto stored = a.Load<mdl::Garden>(*a.c.GardenFetcher, garden->Id);
  EXPECT_EQ(stored->Name, "H");
  EXPECT_EQ(stored->Picture, "new.png");
}

}  // namespace
