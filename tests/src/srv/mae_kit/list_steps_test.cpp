/*
 * Checks the list actions: page size and page clamping, name filters, refusal of unknown filter
 * keys, the column-hiding choice and, for all seven kinds, that the filtered rows and the
 * pagination reach the response. Gardens are the detailed example. Twenty are stored in reverse
 * name order, so a sorted result shows the action orders by name and not by insertion. Each test
 * builds its own Actions fixture. The generic test walks the response's fields with
 * reflect::ForEachField to find the kind's row vector and its pagination without naming them.
 */
#include "src/srv/mae_kit/list_steps.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/lib/reflect/fields.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

// Page 0 is the default, and the list action reports it as page 1, as the first case below shows.
std::shared_ptr<mae::ListGardensMae::In> listGardensInput(std::int64_t page = 0) {
  auto in = std::make_shared<mae::ListGardensMae::In>();
  in->Request.Page = page;
  return in;
}

std::vector<std::string> listNames(const std::vector<std::shared_ptr<mdl::Garden>>& gardens) {
  std::vector<std::string> out;
  for (const auto& g : gardens) out.push_back(g->Name);
  return out;
}

// Twenty gardens stored out of name order: "g00" ... "g19".
void storeTwentyGardens(action_test::Actions& a) {
  // The descending loop stores g19 first, so insertion order is the reverse of name order.
  for (int i = 19; i >= 0; --i) {
    // Pads numbers below ten with a zero so that string order matches numeric order: 9 gives 'g09'
    // and 12 gives 'g12'.
    a.Store<mdl::Garden>(*a.c.GardenHandler, (i < 10 ? "g0" : "g") + std::to_string(i));
  }
}

TEST(ListStepsTest, GardensComeFifteenToAPageByName) {
  action_test::Actions a;
  storeTwentyGardens(a);
  struct Case {
    std::int64_t asked, page;
    std::vector<std::string> names;
  };
  const std::vector<std::string> first = {"g00", "g01", "g02", "g03", "g04", "g05", "g06", "g07",
                                          "g08", "g09", "g10", "g11", "g12", "g13", "g14"};
  // Asked page against reported page: 0 and -3 both clamp to 1. Page 2 holds the last five of 20
  // at 15 per page. Page 9 lies past the end, so it returns no rows but still reports page 9.
  for (const Case& k : {Case{0, 1, first}, Case{-3, 1, first},
                        Case{2, 2, {"g15", "g16", "g17", "g18", "g19"}}, Case{9, 9, {}}}) {
    auto [out, err] = a.c.ListGardensMae->Act(ctx::Background(), listGardensInput(k.asked));
    ASSERT_EQ(err, nullptr);
    EXPECT_TRUE(out->Success);
    EXPECT_EQ(listNames(out->Response.Gardens), k.names) << k.asked;
    ASSERT_NE(out->Response.GardensPagination, nullptr);
    EXPECT_EQ(out->Response.GardensPagination->Total, 20) << k.asked;
    EXPECT_EQ(out->Response.GardensPagination->Page, k.page) << k.asked;
    EXPECT_EQ(out->Response.GardensPagination->PerPage, 15);
    // The generic List docs stay empty; garden rows appear only in the typed Gardens field.
    EXPECT_TRUE(out->Response.List.Docs.empty());
  }
}

TEST(ListStepsTest, FiltersNarrowThePageAndTravelWithThePagination) {
  action_test::Actions a;
  storeTwentyGardens(a);
  auto in = listGardensInput();
  // Names containing '1' are g01 and g10 through g19: eleven rows, which fit on one page.
  in->Request.Filters = {{"fields", "name", "contains", "1"}};
  auto [out, err] = a.c.ListGardensMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(listNames(out->Response.Gardens),
            (std::vector<std::string>{"g01", "g10", "g11", "g12", "g13", "g14", "g15", "g16",
                                      "g17", "g18", "g19"}));
  const auto& mod = out->Response.GardensPagination->Modulation;
  EXPECT_EQ(mod.Filters.size(), 1u);
  // Only id and name may be filtered on gardens, in that order.
  ASSERT_EQ(mod.AllowedFilters.Items.size(), 2u);
  EXPECT_EQ(mod.AllowedFilters.Items[0]->GetKey(), "id");
  EXPECT_EQ(mod.AllowedFilters.Items[1]->GetKey(), "name");
}

TEST(ListStepsTest, AFilterOutsideTheKindsListRaisesBeforeAnythingIsRead) {
  action_test::Actions a;
  struct Case {
    std::function<void()> act;
    const char* raised;
  };
  auto gardens = listGardensInput();
  gardens->Request.Filters = {{"fields", "bogus", "eq", "1"}};
  auto tasks = std::make_shared<mae::ListGardenTasksMae::In>();
  // The same plantation_id filter is tried on garden tasks and on plant tasks, and the expected
  // results differ.
  tasks->Request.Filters = {{"fields", "plantation_id", "eq", "1"}};
  auto plantTasks = std::make_shared<mae::ListPlantTasksMae::In>();
  plantTasks->Request.Filters = tasks->Request.Filters;
  // The garden-task case expects an empty raised text for plantation_id, while plant tasks expect
  // the missing-filter text. So the same key is accepted on one kind and refused on the other.
  for (const Case& k : {
           Case{[&] { a.c.ListGardensMae->Act(ctx::Background(), gardens); },
                "Cannot find a filter for the key"},
           Case{[&] { a.c.ListGardenTasksMae->Act(ctx::Background(), tasks); }, ""},
           Case{[&] { a.c.ListPlantTasksMae->Act(ctx::Background(), plantTasks); },
                "Cannot find a filter for the key"},
       }) {
    // Clears the recorded SQL for each case, so the emptiness check below sees only this case's
    // queries.
    a.sql->Clear();
    EXPECT_EQ(action_test::RaisedText(k.act), k.raised);
    // Only a case that raises must leave no SQL; the case that accepts the filter may run queries.
    if (*k.raised != '\0') {
      EXPECT_TRUE(a.sql->Texts().empty());
    }
  }
}

TEST(ListStepsTest, TheColumnChoiceHidesByKeyAndTheLaterEntryWins) {
  action_test::Actions a;
  struct Case {
    const char* what;
    std::vector<presenter::Column> asked;
    std::vector<std::string> hidden;
  };
  // Builds a column request with only its key and hidden flag set.
  const auto col = [](const char* key, bool hidden) {
    return presenter::Column{.Key = key, .Hidden = hidden};
  };
  // The cases: asking for nothing hides nothing. A later entry for the same key overrides an
  // earlier one, so name is shown again. Keys that do not match exactly ('Name'), are unknown, or
  // are not main columns ('id') are ignored.
  for (const Case& k : {
           Case{"nothing asked", {}, {}},
           Case{"hide name", {col("name", true)}, {"name"}},
           Case{"later entry wins", {col("name", true), col("picture", true), col("name", false)},
                {"picture"}},
           Case{"unknown or not a main column", {col("bogus", true), col("Name", true), col("id", true)},
                {}},
       }) {
    auto in = listGardensInput();
    in->Request.Columns = k.asked;
    auto [out, err] = a.c.ListGardensMae->Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr);
    std::vector<std::string> keys, hidden;
    for (const auto& column : out->Response.List.Columns) {
      keys.push_back(column->Key);
      if (column->Hidden) hidden.push_back(column->Key);
    }
    // The set and order of columns never change; only the Hidden flags vary.
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "picture"})) << k.what;
    EXPECT_EQ(hidden, k.hidden) << k.what;
  }
}

TEST(ListStepsTest, EveryKindListsItsFilteredRowsWithTheirColumns) {
  action_test::Actions a;
  const auto cases = std::make_tuple(
      action_test::MaeAndHandler(&C::ListGardensMae, &C::GardenHandler),
      action_test::MaeAndHandler(&C::ListGardenTasksMae, &C::GardenTaskHandler),
      action_test::MaeAndHandler(&C::ListPlantsMae, &C::PlantHandler),
      action_test::MaeAndHandler(&C::ListPlantTasksMae, &C::PlantTaskHandler),
      action_test::MaeAndHandler(&C::ListPlantationsMae, &C::PlantationHandler),
      action_test::MaeAndHandler(&C::ListSeedProgramsMae, &C::SeedProgramHandler),
      action_test::MaeAndHandler(&C::ListUsersMae, &C::UserHandler));
  action_test::ForEachCase(cases, [&](const auto& k) {
    const auto& mae = *(a.c.*k.first);
    using Mae = std::decay_t<decltype(mae)>;
    using E = typename std::decay_t<decltype(*(a.c.*k.second))>::Entity;
    // Two rows, so the 'eq two' filter must drop one.
    for (const char* name : {"one", "two"}) a.Store<E>(*(a.c.*k.second), name);
    auto in = std::make_shared<typename Mae::In>();
    in->Request.Filters = {{"fields", "name", "eq", "two"}};
    auto [out, err] = mae.Act(ctx::Background(), in);
    ASSERT_EQ(err, nullptr) << E::kTable;
    EXPECT_TRUE(out->Success);
    ASSERT_FALSE(out->Response.List.Columns.empty()) << E::kTable;
    for (const auto& column : out->Response.List.Columns) {
      // With nothing asked, every listed column is a main column and none is hidden.
      EXPECT_TRUE(column->Main && !column->Hidden) << E::kTable << " " << column->Key;
    }
    // The rows and the pagination are named after the kind ("Plants", "PlantsPagination").
    int seen = 0;
    using Res = std::decay_t<decltype(out->Response)>;
    // Matches fields by type: exactly one vector of the kind's entity and one pagination pointer
    // must exist, which makes seen equal 2.
    reflect::ForEachField<Res>([&](auto field) {
      const auto& value = out->Response.*(field.Member);
      using V = std::decay_t<decltype(value)>;
      if constexpr (std::is_same_v<V, std::vector<std::shared_ptr<E>>>) {
        ++seen;
        ASSERT_EQ(value.size(), 1u) << E::kTable;
        EXPECT_EQ(value[0]->Name, "two");
      } else if constexpr (std::is_same_v<V, std::shared_ptr<fetcher::FetcherPagination>>) {
        ++seen;
        // Total counts the filtered rows, 1, not the two that were stored.
        EXPECT_EQ(value->Total, 1) << E::kTable;
        EXPECT_EQ(value->PerPage, 15) << E::kTable;
      }
    });
    EXPECT_EQ(seen, 2) << E::kTable;
  });
}

}  // namespace
