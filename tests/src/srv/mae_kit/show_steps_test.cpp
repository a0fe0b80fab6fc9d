/*
 * Checks the show actions: the garden page in detail, then the behaviour all kinds share. Helper
 * functions store garden tasks and events through their handlers and assert that each save
 * succeeds. The garden test mixes in rows and events that belong to another garden or another
 * kind, so the expected lists prove filtering by both resource type and id, and 30 tasks prove the
 * page size of 25. The generic test also checks that an empty or unknown id returns 'No entity'
 * with an empty kind and leaves the events, scope and breadcrumb empty.
 */
#include "src/srv/mae_kit/show_steps.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

std::shared_ptr<mae::ShowGardenMae::In> showGardenInput(const std::string& id) {
  auto in = std::make_shared<mae::ShowGardenMae::In>();
  in->Request.Id = id;
  return in;
}

// An ASSERT_EQ inside a void helper only returns from the helper, so the calling test goes on
// after a failed save.
void showStoreTask(action_test::Actions& a, const std::string& gardenId, const std::string& name) {
  auto task = std::make_shared<mdl::GardenTask>();
  task->Name = name;
  task->GardenId = gardenId;
  ASSERT_EQ(a.Saved(*a.c.GardenTaskHandler, task), nullptr);
}

void showStoreEvent(action_test::Actions& a, const std::string& type, const std::string& id,
                    const std::string& what) {
  auto event = std::make_shared<mdl::Event>();
  event->What = what;
  event->ResourceType = type;
  event->ResourceId = id;
  ASSERT_EQ(a.Saved(*a.c.EventHandler, event), nullptr);
}

TEST(ShowStepsTest, AGardenHoldsTheFirstTwentyFiveTasksAndAllItsEventsInStorageOrder) {
  action_test::Actions a;
  // A second garden is stored first so that its rows and events act as decoys.
  const std::string other = a.Store<mdl::Garden>(*a.c.GardenHandler, "other");
  const std::string id = a.Store<mdl::Garden>(*a.c.GardenHandler, "shown");
  for (int i = 0; i < 30; ++i) showStoreTask(a, id, "task " + std::to_string(i));
  showStoreTask(a, other, "elsewhere");
  showStoreEvent(a, "garden", id, "first");
  // Same id but resource type 'plant', so this event must be left out of the garden's events.
  showStoreEvent(a, "plant", id, "same id, other kind");
  showStoreEvent(a, "garden", other, "other garden");
  showStoreEvent(a, "garden", id, "second");
  showStoreEvent(a, "garden", id, "third");

  auto in = showGardenInput(id);
  auto [out, err] = a.c.ShowGardenMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  EXPECT_TRUE(out->Success);
  ASSERT_NE(out->Response.Garden, nullptr);
  EXPECT_EQ(out->Response.Garden->Name, "shown");

  // Thirty tasks at 25 per page: page 1 holds task 0 through task 24 in storage order, and the
  // total is still 30.
  ASSERT_EQ(out->Response.GardenTasks.size(), 25u);
  EXPECT_EQ(out->Response.GardenTasks.front()->Name, "task 0");
  EXPECT_EQ(out->Response.GardenTasks.back()->Name, "task 24");
  ASSERT_NE(out->Response.GardenTasksPagination, nullptr);
  EXPECT_EQ(out->Response.GardenTasksPagination->Total, 30);
  EXPECT_EQ(out->Response.GardenTasksPagination->Page, 1);
  EXPECT_EQ(out->Response.GardenTasksPagination->PerPage, 25);
  // No plantations were stored, yet the pagination object is present, with a total of zero.
  EXPECT_TRUE(out->Response.Plantations.empty());
  ASSERT_NE(out->Response.PlantationsPagination, nullptr);
  EXPECT_EQ(out->Response.PlantationsPagination->Total, 0);

  std::vector<std::string> events;
  for (const auto& e : out->Response.Events) events.push_back(e->What);
  // Only this garden's three events appear, in the order they were saved.
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "third"}));

  ASSERT_EQ(out->Extra.Scope.size(), 1u);
  EXPECT_EQ(out->Extra.Scope[0]->Name, "garden_id");
  EXPECT_EQ(out->Extra.Scope[0]->Value, id);
  ASSERT_EQ(out->Extra.Navigation.Breadcrumb.Items.size(), 1u);
  // any_cast on a pointer returns null instead of throwing when the stored type differs.
  const auto* shown =
      std::any_cast<std::shared_ptr<mdl::Garden>>(&out->Extra.Navigation.Breadcrumb.Items[0]);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ((*shown)->Id, id);
  EXPECT_EQ((*shown)->Name, "shown");
  // The generic Show doc stays null; the entity lives in the typed Garden field.
  EXPECT_EQ(out->Response.Show.Doc, nullptr);
}

TEST(ShowStepsTest, EveryKindShowsItsEntityUnderItsScopeAndEndsWithNoEntityForAnUnknownId) {
  action_test::Actions a;
  const auto cases = std::make_tuple(
      action_test::MaeAndHandler(&C::ShowGardenMae, &C::GardenHandler),
      action_test::MaeAndHandler(&C::ShowGardenTaskMae, &C::GardenTaskHandler),
      action_test::MaeAndHandler(&C::ShowPlantMae, &C::PlantHandler),
      action_test::MaeAndHandler(&C::ShowPlantTaskMae, &C::PlantTaskHandler),
      action_test::MaeAndHandler(&C::ShowPlantationMae, &C::PlantationHandler),
      action_test::MaeAndHandler(&C::ShowSeedProgramMae, &C::SeedProgramHandler),
      action_test::MaeAndHandler(&C::ShowUserMae, &C::UserHandler));
  action_test::ForEachCase(cases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.first);
    using Mae = std::decay_t<decltype(mae)>;
    using E = typename std::decay_t<decltype(*(a.c.*k.second))>::Entity;
    // The kind's snake-case name, 'garden' for gardens as the first test's scope shows. It names
    // both the event type and the scope key.
    const std::string kind(E::kWords.Snake);
    const std::string id = a.Store<E>(*(a.c.*k.second), "shown");
    // Events of every kind pile up in the shared fixture, so finding exactly one per kind proves
    // the events are filtered by type.
    showStoreEvent(a, kind, id, "created");

    auto in = std::make_shared<typename Mae::In>();
    in->Request.Id = id;
    auto [out, err] = mae.Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr) << kind;
    EXPECT_TRUE(out->Success);
    ASSERT_EQ(out->Response.Events.size(), 1u) << kind;
    EXPECT_EQ(out->Response.Events[0]->ResourceType, kind);
    ASSERT_EQ(out->Extra.Scope.size(), 1u);
    EXPECT_EQ(out->Extra.Scope[0]->Name, kind + "_id");
    EXPECT_EQ(out->Extra.Scope[0]->Value, id);
    ASSERT_EQ(out->Extra.Navigation.Breadcrumb.Items.size(), 1u);
    EXPECT_NE(std::any_cast<std::shared_ptr<E>>(&out->Extra.Navigation.Breadcrumb.Items[0]),
              nullptr)
        << kind;

    // An empty id and an id never stored both fail in the same way.
    for (const char* missing : {"", "404"}) {
      in->Request.Id = missing;
      auto [none, noneErr] = mae.Act(ctx::Background(), in);
      ASSERT_NE(noneErr, nullptr) << kind;
      EXPECT_EQ(erro::As(noneErr)->Text, "No entity");
      EXPECT_EQ(erro::As(noneErr)->Kind, "");
      EXPECT_FALSE(none->Success);
      EXPECT_TRUE(none->Response.Events.empty());
      EXPECT_TRUE(none->Extra.Scope.empty());
      EXPECT_TRUE(none->Extra.Navigation.Breadcrumb.Items.empty());
    }
  });
}

}  // namespace
