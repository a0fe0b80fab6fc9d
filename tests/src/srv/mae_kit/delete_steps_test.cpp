/*
 * Checks the delete actions of all seven entity kinds against one shared fixture, running each
 * kind through the same assertions. Each case in kDeleteCases bundles pointers to a kind's delete
 * action, handler and fetcher. ForEachCase hands every case to a generic lambda that stores rows
 * through the handler, runs the action and reads back through the fetcher. The tests cover a
 * targeted delete that writes no event, missing ids that raise instead of returning an error, and
 * a garden delete that does not cascade to its tasks or plantations.
 */
#include "src/srv/mae_kit/delete_steps.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

// One kind's delete action, its handler and its fetcher, as the container holds them.
template <class E, class Mae, class Handler, class Fetcher>
struct DeleteCase {
  // These are member pointers, not objects: the test applies them to the container when it runs,
  // so one case value works for any container instance.
  std::shared_ptr<Mae> container::MaeServices::*mae;
  std::shared_ptr<Handler> container::HandlerServices::*handler;
  std::shared_ptr<Fetcher> container::FetcherServices::*fetcher;
  using Entity = E;
};

// E is named explicitly because no argument carries it. The other types, including the class that
// declares the action member, are deduced from the member pointers.
template <class E, class Mae, class Handler, class Fetcher, class MaeOwner>
DeleteCase<E, Mae, Handler, Fetcher> deleteCase(std::shared_ptr<Mae> MaeOwner::*mae,
                                                std::shared_ptr<Handler> container::HandlerServices::*h,
                                                std::shared_ptr<Fetcher> container::FetcherServices::*f) {
  return {mae, h, f};
}

using C = container::Container;
// A tuple rather than a vector, because each case has its own type and so they cannot share one
// container of cases.
const auto kDeleteCases = std::make_tuple(
    deleteCase<mdl::Garden>(&C::DeleteGardenMae, &C::GardenHandler, &C::GardenFetcher),
    deleteCase<mdl::GardenTask>(&C::DeleteGardenTaskMae, &C::GardenTaskHandler, &C::GardenTaskFetcher),
    deleteCase<mdl::Plant>(&C::DeletePlantMae, &C::PlantHandler, &C::PlantFetcher),
    deleteCase<mdl::PlantTask>(&C::DeletePlantTaskMae, &C::PlantTaskHandler, &C::PlantTaskFetcher),
    deleteCase<mdl::Plantation>(&C::DeletePlantationMae, &C::PlantationHandler, &C::PlantationFetcher),
    deleteCase<mdl::SeedProgram>(&C::DeleteSeedProgramMae, &C::SeedProgramHandler, &C::SeedProgramFetcher),
    deleteCase<mdl::User>(&C::DeleteUserMae, &C::UserHandler, &C::UserFetcher));

// Builds the delete action's own input type, deduced per kind, with only the request id set.
template <class Mae>
auto deleteInput(const std::string& id) {
  auto in = std::make_shared<typename Mae::In>();
  in->Request.Id = id;
  return in;
}

TEST(DeleteStepsTest, EveryKindDeletesItsRowWithOneMessageAndNoEvent) {
  action_test::Actions a;
  action_test::ForEachCase(kDeleteCases, [&](const auto& k) {
    using E = typename std::decay_t<decltype(k)>::Entity;
    const auto& mae = *(a.c.*k.mae);
    const std::string table(E::kTable);
    // Two rows show that the delete is targeted: 'gone' must vanish while 'kept' survives.
    const std::string kept = a.Store<E>(*(a.c.*k.handler), "kept");
    const std::string gone = a.Store<E>(*(a.c.*k.handler), "gone");

    // decltype(mae) is a const reference, so decay_t is needed to reach the action type whose In
    // is built.
    auto [out, err] = mae.Act(ctx::Background(), deleteInput<std::decay_t<decltype(mae)>>(gone));
    ASSERT_EQ(err, nullptr) << table;
    EXPECT_TRUE(out->Success);
    // Exactly one flash message with an empty body is expected; a second message or a different
    // title fails here.
    ASSERT_EQ(out->Extra.Messages.size(), 1u);
    EXPECT_EQ(out->Extra.Messages[0]->Title, "Deleted");
    EXPECT_EQ(out->Extra.Messages[0]->Kind, "success");
    EXPECT_EQ(out->Extra.Messages[0]->Body, "");
    EXPECT_EQ(a.Load<E>(*(a.c.*k.fetcher), gone), nullptr) << table;
    EXPECT_NE(a.Load<E>(*(a.c.*k.fetcher), kept), nullptr) << table;
    // The fixture is shared across kinds, so a zero count after each kind proves that no delete
    // action writes an event row.
    EXPECT_EQ(a.Count("events"), 0) << table;
  });
}

TEST(DeleteStepsTest, AnAbsentOrEmptyIdRaisesNoEntityAndDeletesNothing) {
  action_test::Actions a;
  action_test::ForEachCase(kDeleteCases, [&](const auto& k) {
    using E = typename std::decay_t<decltype(k)>::Entity;
    const auto& mae = *(a.c.*k.mae);
    const std::string id = a.Store<E>(*(a.c.*k.handler));
    using Mae = std::decay_t<decltype(mae)>;
    // Deletes the row first, so its id becomes one of the missing ids below.
    ASSERT_EQ(mae.Act(ctx::Background(), deleteInput<Mae>(id)).second, nullptr);
    // Three ways to miss: an id already deleted, the empty string and an id never stored.
    for (const std::string& missing : {id, std::string(""), std::string("9999")}) {
      try {
        // A missing entity is raised as fault::Raised rather than returned in the pair, so
        // reaching the next line means the action wrongly went through.
        mae.Act(ctx::Background(), deleteInput<Mae>(missing));
        ADD_FAILURE() << E::kTable << " deleted '" << missing << "'";
      } catch (const fault::Raised& raised) {
        EXPECT_EQ(std::string(raised.what()), "No entity");
        EXPECT_FALSE(raised.IsError());
      }
    }
  });
}

TEST(DeleteStepsTest, DeletingAGardenLeavesItsTasksAndPlantations) {
  action_test::Actions a;
  const std::string garden = a.Store<mdl::Garden>(*a.c.GardenHandler);
  auto task = std::make_shared<mdl::GardenTask>();
  task->GardenId = garden;
  // Saved returns an error pointer; null means the child row was written with the garden's id.
  ASSERT_EQ(a.Saved(*a.c.GardenTaskHandler, task), nullptr);
  auto plantation = std::make_shared<mdl::Plantation>();
  plantation->GardenId = garden;
  ASSERT_EQ(a.Saved(*a.c.PlantationHandler, plantation), nullptr);

  ASSERT_EQ(a.c.DeleteGardenMae->Act(ctx::Background(), deleteInput<mae::DeleteGardenMae>(garden)).second,
            nullptr);
  // The garden is gone while both children remain, one row each, so the delete does not cascade.
  EXPECT_EQ(a.Count("gardens"), 0);
  EXPECT_EQ(a.Count("garden_tasks"), 1);
  EXPECT_EQ(a.Count("plantations"), 1);
}

}  // namespace
