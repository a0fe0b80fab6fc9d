/*
 * Runs each kind's update action through the same checks by walking the kUpdateCases tuple with
 * action_test::ForEachCase. Each entry names, by member pointer into the container, the action,
 * handler, fetcher and form molder to use, along with the expected event operation, message title
 * and table. A test stores rows through the handler, fills a form with the molder, calls Act, and
 * then inspects the output, the recorded SQL through updateLastUpdate, the reloaded rows and the
 * stored events. The later tests take one kind at a time: an unchanged form, an uploaded picture,
 * values the binder could not read, and a failing fetch inside ValidateUpdate.
 */
#include "src/srv/mae_kit/update_steps.hpp"

#include <gtest/gtest.h>

#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

// One kind's update action, handler, fetcher and molder, with what a run must leave behind.
template <class Mae, class Handler, class Fetcher, class Molder>
struct UpdateCase {
  // Member pointers rather than objects, so a test reaches each service as a.c.*mae on whatever
  // container the fixture holds, and one entry serves every test.
  std::shared_ptr<Mae> container::MaeServices::*mae;
  std::shared_ptr<Handler> container::HandlerServices::*handler;
  std::shared_ptr<Fetcher> container::FetcherServices::*fetcher;
  std::shared_ptr<Molder> container::MolderServices::*molder;
  // The expected event What; with its first seven characters, update_, dropped it is also the
  // expected ResourceType.
  const char* operation;
  // Title of the single success message a good update must leave.
  const char* message;
  // Table named in the expected UPDATE statement.
  const char* table;
};

// Lets each entry below deduce Mae, Handler, Fetcher and Molder from the member pointers instead
// of spelling out every UpdateCase type.
template <class Mae, class Handler, class Fetcher, class Molder, class MaeOwner>
UpdateCase<Mae, Handler, Fetcher, Molder> updateCase(
    std::shared_ptr<Mae> MaeOwner::*mae, std::shared_ptr<Handler> container::HandlerServices::*h,
    std::shared_ptr<Fetcher> container::FetcherServices::*f,
    std::shared_ptr<Molder> container::MolderServices::*m, const char* operation,
    const char* message, const char* table) {
  return {mae, h, f, m, operation, message, table};
}

// A tuple rather than a vector because each of the seven entries has its own template types.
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

// Gives the last recorded statement that begins with UPDATE, or an empty string when there is
// none; rfind at position 0 only tests the prefix. The recorder keeps texts until a test calls
// a.sql->Clear(), so without a clear an older UPDATE can still be the answer.
std::string updateLastUpdate(action_test::Actions& a) {
  std::string last;
  for (const auto& text : a.sql->Texts())
    if (text.rfind("UPDATE", 0) == 0) last = text;
  return last;
}

// All seven cases share one fixture, so rows and events pile up from case to case.
TEST(UpdateStepsTest, EveryKindWritesOnlyItsChangedFieldsWithOneEventAndOneMessage) {
  action_test::Actions a;
  int events = 0;
  action_test::ForEachCase(kUpdateCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    using E = typename std::decay_t<decltype(*(a.c.*k.handler))>::Entity;
    const std::string id = a.Store<E>(*(a.c.*k.handler), "old");
    // A second row, which the where clause must leave untouched, checks that only the row with
    // this id is written.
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
    // The counter goes up once per case, so after the third kind exactly three events must be
    // stored: each Act adds exactly one.
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(++events));
    EXPECT_EQ(stored.back().What, k.operation);
    EXPECT_EQ(stored.back().ResourceId, id);
    // For update_garden_task, substr(7) drops update_ and expects garden_task.
    EXPECT_EQ(stored.back().ResourceType, std::string(k.operation).substr(7));
  });
}

TEST(UpdateStepsTest, AnUnknownOrEmptyIdIsNoEntityFoundAndTouchesNothing) {
  action_test::Actions a;
  action_test::ForEachCase(kUpdateCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    // An empty id and an id with no row must both end the same way.
    for (const char* id : {"", "404"}) {
      auto in = std::make_shared<typename Mae::In>();
      in->Request.Form.Id = id;
      // Cleared before each attempt so that any UPDATE found can only come from this Act.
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
  // Checked once, after all fourteen attempts across the seven kinds.
  EXPECT_TRUE(action_test::Events(a).empty());
}

// When no field differs, the statement sets the picture column again as well as name, and one
// event is still stored.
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
  // The upload sits beside a form picture equal to the stored one, so only the name differs in the
  // form itself.
  in->Request.Files.Picture = "/tmp/up/new.png";
  auto [out, err] = a.c.UpdateGardenMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(updateLastUpdate(a),
            "UPDATE gardens set \"name\" = ?, \"picture\" = ?, \"updated_at\" = ? where id = ?");
  const auto stored = a.Load<mdl::Garden>(*a.c.GardenFetcher, garden->Id);
  EXPECT_EQ(stored->Name, "H");
  // Only the base name of the upload path is stored, not the directory.
  EXPECT_EQ(stored->Picture, "new.png");
}

// A refused update gives back, in each field whose posted value could not be read, the value
// stored for it, whatever the kind; an id that names nothing gives the fresh form's value.
// Nothing is written either way.
TEST(UpdateStepsTest, EveryKindTakesTheStoredValueBackIntoAFieldItCouldNotRead) {
  // Each kind makes two attempts: the known id, where the stored name old must come back into the
  // form, and 404, where the name must come back empty.
  action_test::Actions a;
  action_test::ForEachCase(kUpdateCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    using E = typename std::decay_t<decltype(*(a.c.*k.handler))>::Entity;
    const std::string id = a.Store<E>(*(a.c.*k.handler), "old");
    for (const auto& [posted, shown] : {std::pair{id, "old"}, std::pair{std::string("404"), ""}}) {
      auto in = std::make_shared<typename Mae::In>();
      in->Request.Form.Id = posted;
      in->Request.Form.Name = "stand-in";
      // Recording an unreadable form[name] is what makes the action refuse; the Name set on the
      // line above must then be replaced.
      in->Context.UnreadableValues.push_back({"form[name]", "x", "this is not a number"});
      a.sql->Clear();
      auto [out, err] = mae.Act(ctx::Background(), in);
      ASSERT_NE(err, nullptr) << k.operation;
      EXPECT_EQ(erro::As(err)->Kind, "validator.invalid_form") << k.operation;
      EXPECT_EQ(in->Request.Form.Name, shown) << k.operation << " " << posted;
      // The id is left as posted, even when it names nothing.
      EXPECT_EQ(in->Request.Form.Id, posted) << k.operation;
      ASSERT_EQ(out->Extra.Messages.size(), 1u);
      EXPECT_EQ(out->Extra.Messages[0]->Title, "Cannot submit form");
      EXPECT_EQ(updateLastUpdate(a), "") << k.operation;
    }
    // Read after both attempts, the stored name is still old.
    EXPECT_EQ(a.Load<E>(*(a.c.*k.fetcher), id)->Name, "old") << k.operation;
  });
  EXPECT_TRUE(action_test::Events(a).empty());
}

// The faults a gardener met: a cleared Harvested and a date with a five-digit year came back as
// 0 and as year 1, and the next Submit stored them. Now they come back as stored, the fields
// that were read keep what was posted, and the form submitted again as it stands leaves the
// stored value alone.
TEST(UpdateStepsTest, ARefusedDecimalOrDateComesBackStoredAndASecondSubmitKeepsIt) {
  action_test::Actions a;
  auto plant = std::make_shared<mdl::Plant>();
  plant->Name = "Mint";
  plant->Harvested = 5;
  ASSERT_EQ(a.Saved(*a.c.PlantHandler, plant), nullptr);
  auto in = std::make_shared<mae::UpdatePlantMae::In>();
  a.c.UpdatePlantFormMolder->ToForm(in->Request.Form, *plant);
  in->Request.Form.Name = "Peppermint";
  // The zero stands for what the binder left in a field it could not read.
  in->Request.Form.Harvested = 0;
  in->Context.UnreadableValues.push_back({"form[harvested]", "", "this is not a number"});
  ASSERT_NE(a.c.UpdatePlantMae->Act(ctx::Background(), in).second, nullptr);
  // The stored 5 is put back while the readable Name keeps the posted Peppermint.
  EXPECT_EQ(in->Request.Form.Harvested, 5);
  EXPECT_EQ(in->Request.Form.Name, "Peppermint");
  // Clearing the context drops the unreadable-value record, so the second Act is accepted; since
  // Harvested now equals the stored 5, only name is written.
  in->Context = {};
  ASSERT_EQ(a.c.UpdatePlantMae->Act(ctx::Background(), in).second, nullptr);
  EXPECT_EQ(updateLastUpdate(a), "UPDATE plants set \"name\" = ?, \"updated_at\" = ? where id = ?");
  EXPECT_EQ(a.Load<mdl::Plant>(*a.c.PlantFetcher, plant->Id)->Harvested, 5);

  auto task = std::make_shared<mdl::GardenTask>();
  task->Name = "Dig";
  task->StartDate = tempo::Instant::FromCivil(2024, 5, 1, 10, 30);
  ASSERT_EQ(a.Saved(*a.c.GardenTaskHandler, task), nullptr);
  auto taskIn = std::make_shared<mae::UpdateGardenTaskMae::In>();
  a.c.UpdateGardenTaskFormMolder->ToForm(taskIn->Request.Form, *task);
  // A default Instant stands for the date the binder could not read.
  taskIn->Request.Form.StartDate = tempo::Instant();
  taskIn->Context.UnreadableValues.push_back(
      {"form[start_date]", "20245-05-01T10:30", "this is not a date and time"});
  ASSERT_NE(a.c.UpdateGardenTaskMae->Act(ctx::Background(), taskIn).second, nullptr);
  // After the refusal the form holds exactly the stored instant again.
  EXPECT_TRUE(taskIn->Request.Form.StartDate.Identical(task->StartDate));
  taskIn->Context = {};
  ASSERT_EQ(a.c.UpdateGardenTaskMae->Act(ctx::Background(), taskIn).second, nullptr);
  EXPECT_EQ(a.Load<mdl::GardenTask>(*a.c.GardenTaskFetcher, task->Id)->StartDate, task->StartDate);
}

// Without the stored value there is nothing honest to show: a failed read ends the refused
// update with the read's failure rather than with the form holding a stand-in.
TEST(UpdateStepsTest, AFailedReadOfTheStoredValueEndsTheRefusedUpdateWithItsFailure) {
  // A local fetcher that has only FindOneById, which always fails; this is enough for
  // ValidateUpdate to be called with it.
  struct FailingFetcher {
    std::tuple<std::shared_ptr<mdl::Plant>, bool, fault::ErrorPtr> FindOneById(
        const ctx::Context&, const std::string&) const {
      return {nullptr, false, erro::N("disk I/O error")};
    }
  };
  action_test::Actions a;
  maes::UpdatePlantMaeIn in;
  maes::UpdatePlantMaeOut out;
  in.Request.Form.Id = "1";
  in.Context.UnreadableValues.push_back({"form[harvested]", "", "this is not a number"});
  // ValidateUpdate returns whether the update may go on and any error, filling out along the way.
  auto [go, err] =
      mae_kit::ValidateUpdate(ctx::Background(), in, out, *a.c.UpdatePlantFormValidator,
                              FailingFetcher{}, *a.c.UpdatePlantFormMolder, *a.c.Maestro);
  EXPECT_FALSE(go);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Text, "disk I/O error");

  // A form the binder read whole needs no read at all.
  maes::UpdatePlantMaeIn read;
  read.Request.Form.Id = "1";
  auto [readGo, readErr] =
      mae_kit::ValidateUpdate(ctx::Background(), read, out, *a.c.UpdatePlantFormValidator,
                              FailingFetcher{}, *a.c.UpdatePlantFormMolder, *a.c.Maestro);
  // The same failing fetcher is passed, yet the update may go on with no error.
  EXPECT_TRUE(readGo);
  EXPECT_EQ(readErr, nullptr);
}

}  // namespace
