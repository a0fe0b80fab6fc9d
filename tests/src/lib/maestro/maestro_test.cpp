/*
 * Checks the Maestro service helpers. NewEvent stamps the identity and the current time, messages
 * are appended in order, and requested column visibility is applied by key. NewMaestro fills only
 * the Contexter field.
 */
#include "src/lib/maestro/maestro.hpp"

#include <gtest/gtest.h>

#include "src/lib/reflect/fields.hpp"

#include <any>
#include <map>
#include <memory>
#include <string>

#include "base/fault/raised.hpp"
#include "src/lib/time/time_ipl.hpp"
#include "src/mdl/event.hpp"

namespace {

// The container wires a service by the fields it lists; a field left out would stay empty.
static_assert(reflect::FieldListIsComplete<maestro::Maestro>());

struct KeysContext : ctx::Context {
  // std::less<> lets find take the string_view key without building a std::string.
  std::map<std::string, std::any, std::less<>> keys;
  const std::any* Value(std::string_view key) const override {
    auto found = keys.find(key);
    return found == keys.end() ? nullptr : &found->second;
  }
};

maestro::Maestro NewMaestro() {
  maestro::Maestro m;
  m.Contexter = std::make_shared<contexter::Contexter>();
  return m;
}

TEST(MaestroTest, NewEventCarriesIdentityAndNow) {
  const auto m = NewMaestro();
  KeysContext c;
  c.keys["identity_uid"] = std::string("admin");
  // The exact instant is unknown, so When is checked against clock readings taken before and after
  // the call.
  const auto before = clocks::TimeIpl().Now();
  const auto event = m.NewEvent<mdl::Event>(c);
  EXPECT_EQ(event->Who, "admin");
  EXPECT_GE(event->When, before);
  EXPECT_LE(event->When, clocks::TimeIpl().Now());
  EXPECT_EQ(event->What, "");
  EXPECT_EQ(event->ResourceId, "");

  EXPECT_EQ(m.NewEvent<mdl::Event>(ctx::Background())->Who, "");
  // A context lacking identity_uid gives an empty Who, while an identity_uid that is not a string
  // raises.
  c.keys["identity_uid"] = 7;
  EXPECT_THROW(m.NewEvent<mdl::Event>(c), fault::Raised);
}

TEST(MaestroTest, MessagesKeepTheirOrder) {
  const auto m = NewMaestro();
  out_extra::OutExtra extra;
  m.AddSuccessMessage(extra, "Garden created");
  // The failure message is appended after the success one and has an empty Body.
  m.AddFailureMessage(extra, "Picture not saved");
  ASSERT_EQ(extra.Messages.size(), 2u);
  EXPECT_EQ(extra.Messages[0]->Title, "Garden created");
  EXPECT_EQ(extra.Messages[0]->Kind, "success");
  EXPECT_EQ(extra.Messages[1]->Kind, "failure");
  EXPECT_EQ(extra.Messages[1]->Body, "");
  EXPECT_TRUE(m.EmptyFormBag()->Invalidations.empty());
}

TEST(MaestroTest, ColumnVisibilityFollowsTheRequestByKey) {
  const auto m = NewMaestro();
  auto column = [](std::string key, bool hidden) {
    auto c = std::make_shared<presenter::Column>();
    c->Key = std::move(key);
    c->Hidden = hidden;
    return c;
  };
  std::vector<std::shared_ptr<presenter::Column>> columns = {
      column("name", true), column("size", false), column("notes", true)};
  // An unknown key such as "ghost" neither changes nor adds a column, and the list keeps its
  // order.
  m.UpdateColumnsVisibility(columns, {{.Key = "name", .Hidden = false},
                                      {.Key = "ghost", .Hidden = false},
                                      {.Key = "size", .Hidden = false},
                                      {.Key = "size", .Hidden = true}});
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0]->Key, "name");
  EXPECT_FALSE(columns[0]->Hidden);
  EXPECT_TRUE(columns[1]->Hidden);  // the last request for a key wins
  EXPECT_TRUE(columns[2]->Hidden);  // not named, unchanged
}

}  // namespace
