/*
 * Checks the edit actions of all seven kinds and the new-garden-task page. Each EditCase pairs a
 * kind's edit action with its handler. The entity type comes from the handler's Entity alias, so,
 * unlike the delete cases, no explicit type argument is needed. The edit test proves the response
 * form is filled from storage over what the request carried, and that an empty or unknown id comes
 * back as a 'No entity' error instead of a raise.
 */
#include "src/srv/mae_kit/edit_steps.hpp"

#include <gtest/gtest.h>

#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

template <class Mae, class Handler>
struct EditCase {
  std::shared_ptr<Mae> container::MaeServices::*mae;
  std::shared_ptr<Handler> container::HandlerServices::*handler;
};

template <class Mae, class Handler, class MaeOwner>
EditCase<Mae, Handler> editCase(std::shared_ptr<Mae> MaeOwner::*mae,
                                std::shared_ptr<Handler> container::HandlerServices::*h) {
  return {mae, h};
}

// Every argument is deduced, so editCase needs no explicit template argument.
const auto kEditCases = std::make_tuple(
    editCase(&C::EditGardenMae, &C::GardenHandler), editCase(&C::EditGardenTaskMae, &C::GardenTaskHandler),
    editCase(&C::EditPlantMae, &C::PlantHandler), editCase(&C::EditPlantTaskMae, &C::PlantTaskHandler),
    editCase(&C::EditPlantationMae, &C::PlantationHandler),
    editCase(&C::EditSeedProgramMae, &C::SeedProgramHandler), editCase(&C::EditUserMae, &C::UserHandler));

TEST(EditStepsTest, EveryKindShowsTheStoredEntityWhateverTheUrlCarried) {
  action_test::Actions a;
  action_test::ForEachCase(kEditCases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.mae);
    using Mae = std::decay_t<decltype(mae)>;
    using E = typename std::decay_t<decltype(*(a.c.*k.handler))>::Entity;
    // Stored with the name 'stored' so that it differs from the name the request carries below.
    const std::string id = a.Store<E>(*(a.c.*k.handler), "stored");
    auto in = std::make_shared<typename Mae::In>();
    in->Request.Form.Id = id;
    // The request carries a conflicting name; the response must still show 'stored'.
    in->Request.Form.Name = "from the url";
    auto [out, err] = mae.Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr) << E::kTable;
    EXPECT_TRUE(out->Success);
    EXPECT_EQ(out->Response.Form.Id, id);
    EXPECT_EQ(out->Response.Form.Name, "stored");
    ASSERT_NE(out->Response.Doc, nullptr);
    EXPECT_EQ(out->Response.Doc->Id, id);
    ASSERT_FALSE(out->Response.FormFields.empty());
    EXPECT_EQ(out->Response.FormFields[0]->Key, "id");
    EXPECT_TRUE(out->Response.FormBag->Invalidations.empty());

    // The same input is reused with only the id swapped. Unlike delete, a missing entity here
    // comes back as the pair's error, not as a raise.
    for (const char* missing : {"", "404"}) {
      in->Request.Form.Id = missing;
      auto [none, noneErr] = mae.Act(ctx::Background(), in);
      ASSERT_NE(noneErr, nullptr);
      EXPECT_EQ(erro::As(noneErr)->Text, "No entity");
      EXPECT_FALSE(none->Success);
    }
  });
}

TEST(EditStepsTest, TheNewPageKeepsWhatTheUrlPrefilled) {
  action_test::Actions a;
  auto in = std::make_shared<mae::NewGardenTaskMae::In>();
  // A prefilled value with no stored entity behind it; the new page returns it unchanged.
  in->Request.Form.GardenId = "3";
  auto [out, err] = a.c.NewGardenTaskMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(out->Response.Form.GardenId, "3");
  // A garden task form has five fields.
  EXPECT_EQ(out->Response.FormFields.size(), 5u);
  EXPECT_TRUE(out->Response.FormBag->Invalidations.empty());
}

}  // namespace
