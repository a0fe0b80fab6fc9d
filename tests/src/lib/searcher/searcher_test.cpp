/*
 * Checks Searcher: query parsing, lower-case substring search, and the rules for when Indexing
 * builds. searchMod splits a query into lower-case text and a ":model" limit. SearchValues matches
 * that text as a substring of each row's lower-case text, in index order, up to kMaxHits, with an
 * optional scope filter. Indexing runs its build only when the process-wide WriteGeneration has
 * moved since the stored rows were stamped. While one build runs, other calls return without
 * building and searches read the previous rows. A list of IndexPart entries rebuilds only the
 * parts whose change count moved. The fixture's index() bumps the generation first so that its
 * rows are always taken.
 */
#include "src/lib/searcher/searcher.hpp"

#include <gtest/gtest.h>

#include "src/lib/searcher/write_generation.hpp"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Id is "<model>_<id>", which is the form the tests compare hits against.
searcher::SearchValue searcherTestRow(const std::string& model, const std::string& id,
                                      const std::string& text) {
  searcher::SearchValue v;
  v.Id = model + "_" + id;
  v.Text = text;
  v.ModelId = id;
  v.Model = model;
  v.Url = "/app/show-" + model + "?id=" + id;
  return v;
}

// The rows as one build of the index, each kind's pages at "/app/show-<kind>?id=<id>".
searcher::SearchIndex searcherTestIndex(const std::vector<searcher::SearchValue>& rows) {
  // Kinds are numbered in the order their models first appear, and Add receives that number.
  searcher::SearchIndex index;
  std::vector<std::string> models;
  for (const auto& row : rows) {
    std::size_t kind = 0;
    while (kind < models.size() && models[kind] != row.Model) ++kind;
    if (kind == models.size()) {
      models.push_back(row.Model);
      // Each new kind gets a URL maker that rebuilds the same "/app/show-<model>?id=<id>" form as
      // searcherTestRow.
      index.AddKind(row.Model, [model = row.Model](std::string_view id) {
        return "/app/show-" + model + "?id=" + std::string(id);
      });
    }
    // The row's Scope is passed along so that scoped searches can filter on it.
    index.Add(kind, row.ModelId, row.Text, row.Scope);
  }
  return index;
}

std::vector<std::string> searcherTestIds(const std::vector<searcher::SearchValue>& hits) {
  std::vector<std::string> ids;
  for (const auto& h : hits) ids.push_back(h.Id);
  return ids;
}

}  // namespace

// Outside the anonymous namespace: the test classes derive from it.
class SearcherTest : public ::testing::Test {
 protected:
  // New rows stand for a write: the generation moves so that the index takes them.
  void index(std::vector<searcher::SearchValue> rows) {
    // Without the bump the generation would not have moved and Indexing would keep the old rows;
    // see KeepsItsRowsUntilTheGenerationMoves.
    searcher::WriteGeneration::Bump();
    s.Indexing(ctx::Background(), [rows](const ctx::Context&) { return searcherTestIndex(rows); });
  }
  std::vector<std::string> find(const std::string& text, const std::string& kind = "",
                                std::vector<std::shared_ptr<searcher::ScopeItem>> scope = {}) {
    // The empty default kind and scope give an unscoped search over every model.
    return searcherTestIds(s.SearchValues(ctx::Background(), kind, text, scope));
  }
  searcher::Searcher s;
};

// Traced cases: ":garden :user" keeps only the last limit, "user"; "a:b tom" has no limit because
// the colon does not start a word; "tom  :plant" keeps the trailing space in "tom "; a lone ":" is
// limited but has an empty limit. The text is lower-cased, and the limit "Plant" becomes "plant".
TEST_F(SearcherTest, ParsesWordsModelLimitsAndDroppedWords) {
  const struct {
    std::string in, text, limit;
    bool limited;
  } cases[] = {
      {"", "", "", false},
      {"Big TOM", "big tom", "", false},
      {":Plant tom", "tom", "plant", true},
      {"tom :plant", "tom", "plant", true},
      {":garden :user", "", "user", true},
      {"a:b tom", "tom", "", false},
      {"tom  :plant", "tom ", "plant", true},
      {":", "", "", true},
      {"tom\tbig", "tom\tbig", "", false},
      {" x ", " x ", "", false},
  };
  for (const auto& c : cases) {
    const searcher::Mod m = s.searchMod(c.in);
    EXPECT_EQ(m.Text, c.text) << c.in;
    EXPECT_EQ(m.ModelLimit, c.limit) << c.in;
    EXPECT_EQ(m.HasModelLimit, c.limited) << c.in;
    // searchMod never sets Kind; only the caller of SearchValues supplies it.
    EXPECT_TRUE(m.Kind.empty());
  }
}

// Five rows across three models, one of them with empty text, which only the empty query can
// match.
TEST_F(SearcherTest, FindsByLowerCaseSubstringWithinTheModelLimit) {
  index({searcherTestRow("garden", "1", "big tomato"), searcherTestRow("plant", "2", "tomato"),
         searcherTestRow("plant", "3", "basil"), searcherTestRow("user", "4", "érable"),
         searcherTestRow("plant", "5", "")});
  // "g tom" matches inside "big tomato"; "tom  :plant" finds nothing because "tom " is not in
  // "tomato"; ":" and ":x" name no indexed model; the empty query returns every row in index
  // order.
  const struct {
    std::string query;
    std::vector<std::string> ids;
  } cases[] = {
      {"tom", {"garden_1", "plant_2"}},
      {"Tom", {"garden_1", "plant_2"}},
      {"g tom", {"garden_1"}},
      {":plant tom", {"plant_2"}},
      {"tom :plant", {"plant_2"}},
      {":plant", {"plant_2", "plant_3", "plant_5"}},
      {":x", {}},
      {":", {}},
      {"a:b tom", {"garden_1", "plant_2"}},
      {"Érable", {"user_4"}},
      {"érable", {"user_4"}},
      {"ÉRABLE", {"user_4"}},
      {"tom  :plant", {}},
      {"", {"garden_1", "plant_2", "plant_3", "user_4", "plant_5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(find(c.query), c.ids) << c.query;
}

TEST_F(SearcherTest, AHitCarriesItsWholeRowWithTheNameInLowerCase) {
  // Built by hand: "garden" is kind 0 and has a URL maker, "plant" has none, and the plant row is
  // added first.
  searcher::SearchIndex built;
  built.AddKind("garden", [](std::string_view id) { return "/g/" + std::string(id); });
  const std::size_t plant = built.AddKind("plant", {});
  built.Add(plant, "7", "Big ÉRABLE");
  built.Add(0, "12", "Rose");
  searcher::WriteGeneration::Bump();
  s.Indexing(ctx::Background(), [&](const ctx::Context&) { return built; });
  const auto hits = s.SearchValues(ctx::Background(), "", "", {});
  ASSERT_EQ(hits.size(), 2u);
  const auto row = [](const searcher::SearchValue& v) {
    return std::vector<std::string>{v.Id, v.Text, v.ModelId, v.Model, v.Url};
  };
  // Hits follow add order, the text is lower-cased to "big érable", and a kind with no URL maker
  // yields an empty Url.
  EXPECT_EQ(row(hits[0]), (std::vector<std::string>{"plant_7", "big érable", "7", "plant", ""}));
  EXPECT_EQ(row(hits[1]), (std::vector<std::string>{"garden_12", "rose", "12", "garden", "/g/12"}));
  EXPECT_TRUE(hits[1].Scope.empty());
}

// Fifteen garden rows come before the plant row, so the ten-hit cap is reached before the plant
// row is seen.
TEST_F(SearcherTest, StopsAtTenHitsInIndexOrder) {
  std::vector<searcher::SearchValue> rows;
  for (int i = 0; i < 15; ++i) rows.push_back(searcherTestRow("garden", std::to_string(i), "rose"));
  rows.push_back(searcherTestRow("plant", "99", "rose"));
  index(rows);
  const auto hits = find("ros");
  ASSERT_EQ(hits.size(), 10u);
  EXPECT_EQ(hits.front(), "garden_0");
  EXPECT_EQ(hits.back(), "garden_9");
  EXPECT_EQ(find("").size(), 10u);
}

// Only the query's first scope item is compared, by exact name and value; a null first item
// matches nothing; the kind "other" ignores the scope.
TEST_F(SearcherTest, ScopedSearchesKeepRowsOfTheFirstScopeEntry) {
  auto inScope = searcherTestRow("plant", "1", "tomato");
  inScope.Scope = {
      std::make_shared<searcher::ScopeItem>(searcher::ScopeItem{"garden_id", "3", "x"})};
  index({inScope, searcherTestRow("plant", "2", "tomato")});
  auto item = [](std::string name, std::string value) {
    return std::make_shared<searcher::ScopeItem>(searcher::ScopeItem{name, value, "other text"});
  };
  EXPECT_EQ(find("tom", "scoped", {item("garden_id", "3")}), std::vector<std::string>{"plant_1"});
  EXPECT_EQ(find("tom", "scoped", {item("garden_id", "4"), item("garden_id", "3")}),
            std::vector<std::string>{});
  EXPECT_EQ(find("tom", "scoped", {item("Garden_id", "3")}), std::vector<std::string>{});
  EXPECT_EQ(find("tom", "scoped", {nullptr}), std::vector<std::string>{});
  EXPECT_EQ(find("tom", "scoped").size(), 2u);
  EXPECT_EQ(find("tom", "other", {item("garden_id", "4")}).size(), 2u);
}

// Before any build there are no rows. A throwing build propagates its exception, keeps the
// previous rows and clears the indexing flag. IsReady stays false through both successful builds
// here.
TEST_F(SearcherTest, IndexingReplacesTheRowsAndClearsItsFlagOnEveryExit) {
  EXPECT_FALSE(s.IsReady());
  EXPECT_FALSE(s.IsIndexing());
  EXPECT_TRUE(find("").empty());
  index({searcherTestRow("garden", "1", "old")});

  bool sawFlag = false;
  searcher::WriteGeneration::Bump();
  EXPECT_THROW(s.Indexing(ctx::Background(),
                          [&](const ctx::Context&) -> searcher::SearchIndex {
                            // The flag is already set while the build function runs.
                            sawFlag = s.IsIndexing();
                            throw std::runtime_error("database gone");
                          }),
               std::runtime_error);
  EXPECT_TRUE(sawFlag);
  EXPECT_FALSE(s.IsIndexing());
  EXPECT_EQ(find(""), std::vector<std::string>{"garden_1"});

  index({searcherTestRow("plant", "2", "new")});
  EXPECT_EQ(find(""), std::vector<std::string>{"plant_2"});
  EXPECT_FALSE(s.IsIndexing());
  EXPECT_FALSE(s.IsReady());
}

// The builder thread spins inside its build until release is set, which holds Indexing in progress
// while the main thread probes it.
TEST_F(SearcherTest, ABuildUnderWayMakesOthersReturnAndSearchesReadThePreviousRows) {
  index({searcherTestRow("garden", "1", "old")});
  searcher::WriteGeneration::Bump();
  std::atomic<bool> started{false}, release{false};
  std::thread builder([&] {
    s.Indexing(ctx::Background(), [&](const ctx::Context&) {
      started = true;
      while (!release) std::this_thread::yield();
      return searcherTestIndex({searcherTestRow("plant", "2", "new")});
    });
  });
  while (!started) std::this_thread::yield();
  EXPECT_TRUE(s.IsIndexing());
  bool secondRan = false;
  // This call must return while the other build is under way, without running its own function.
  s.Indexing(ctx::Background(), [&](const ctx::Context&) {
    secondRan = true;
    return searcher::SearchIndex{};
  });
  EXPECT_FALSE(secondRan);
  // Searches during the build still see the previous rows.
  EXPECT_EQ(find(""), std::vector<std::string>{"garden_1"});
  release = true;
  builder.join();
  EXPECT_FALSE(s.IsIndexing());
  EXPECT_EQ(find(""), std::vector<std::string>{"plant_2"});
}

// Counts how many times Indexing actually runs a build function.
TEST_F(SearcherTest, KeepsItsRowsUntilTheGenerationMoves) {
  int builds = 0;
  auto build = [&](std::string text) {
    return [&builds, text](const ctx::Context&) {
      ++builds;
      return searcherTestIndex({searcherTestRow("garden", "1", text)});
    };
  };
  searcher::WriteGeneration::Bump();
  EXPECT_TRUE(s.Indexing(ctx::Background(), build("first")));
  // The generation has not moved since "first" was stamped, so nothing is built, yet Indexing
  // still returns true.
  EXPECT_TRUE(s.Indexing(ctx::Background(), build("second")));
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(s.SearchValues(ctx::Background(), "", "", {}).front().Text, "first");

  // A write during the build: the rows are stamped as older than it, so the next call builds.
  searcher::WriteGeneration::Bump();
  // The bump inside the build leaves the generation newer than the rows' stamp, so the call for
  // "after" builds again, giving 3 builds. The call for "again" then finds the rows current and
  // the count stays at 3.
  EXPECT_TRUE(s.Indexing(ctx::Background(), [&](const ctx::Context& c) {
    searcher::WriteGeneration::Bump();
    return build("during")(c);
  }));
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(s.Indexing(ctx::Background(), build("after")));
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(s.SearchValues(ctx::Background(), "", "", {}).front().Text, "after");
  EXPECT_TRUE(s.Indexing(ctx::Background(), build("again")));
  EXPECT_EQ(builds, 3);
}

// Traced build counts: the first rebuild gives {1,1}. With no change the counted part is skipped,
// giving {1,2}. After ++changes both parts run, giving {2,3}.
TEST_F(SearcherTest, ARebuildReadsAgainOnlyThePartsWhoseCountMoved) {
  // The first share is counted, the second has no count; each holds six "rose" rows.
  std::uint64_t changes = 0;
  std::vector<int> builds{0, 0};
  std::vector<std::string> texts{"rose a", "rose b"};
  auto part = [&](std::size_t k, bool counted) {
    searcher::IndexPart p;
    // A part with a changes function is skipped while the count it reports equals the one it was
    // stamped with; a part without one is rebuilt every time.
    if (counted) p.changes = [&](const ctx::Context&) { return std::optional(changes); };
    p.build = [&, k](const ctx::Context&) {
      ++builds[k];
      std::vector<searcher::SearchValue> rows;
      for (int i = 0; i < 6; ++i) {
        rows.push_back(searcherTestRow(k == 0 ? "garden" : "plant", std::to_string(i), texts[k]));
      }
      return searcherTestIndex(rows);
    };
    return p;
  };
  const std::vector<searcher::IndexPart> parts{part(0, true), part(1, false)};
  auto rebuild = [&] {
    searcher::WriteGeneration::Bump();
    EXPECT_TRUE(s.Indexing(ctx::Background(), parts));
    return builds;
  };
  EXPECT_EQ(rebuild(), (std::vector<int>{1, 1}));
  // Hits run through the parts in turn.
  const auto hits = s.SearchValues(ctx::Background(), "", "rose", {});
  // With kMaxHits at 10, the six garden rows come first and four plant rows fill the rest.
  ASSERT_EQ(hits.size(), searcher::Searcher::kMaxHits);
  EXPECT_EQ(hits[5].Id, "garden_5");
  EXPECT_EQ(hits[6].Id, "plant_0");

  texts = {"rose c", "rose d"};
  EXPECT_EQ(rebuild(), (std::vector<int>{1, 2})) << "the counted part had no change";
  EXPECT_EQ(find("rose c").size(), 0u);
  EXPECT_EQ(find("rose d").size(), 6u);
  ++changes;
  EXPECT_EQ(rebuild(), (std::vector<int>{2, 3}));
  EXPECT_EQ(find("rose c").size(), 6u);

  // A change during the part's build leaves it stamped with the count read before.
  ++changes;
  searcher::WriteGeneration::Bump();
  // The build raises the count to 2 after it was read as 1, so the part keeps stamp 1. The next
  // rebuild reads 2 and runs the part again, giving {4,5}.
  EXPECT_TRUE(s.Indexing(ctx::Background(), {searcher::IndexPart{parts[0].changes,
                                                                 [&](const ctx::Context& c) {
                                                                   ++changes;
                                                                   return parts[0].build(c);
                                                                 }},
                                             parts[1]}));
  EXPECT_EQ(builds, (std::vector<int>{3, 4}));
  EXPECT_EQ(rebuild(), (std::vector<int>{4, 5}));

  // Other parts than last time: all are read.
  searcher::WriteGeneration::Bump();
  // A part list different from the previous one rebuilds every part, and only this part's six rows
  // remain.
  EXPECT_TRUE(s.Indexing(ctx::Background(), {parts[0]}));
  EXPECT_EQ(builds, (std::vector<int>{5, 5}));
  EXPECT_EQ(find("rose").size(), 6u);
}

// With no bump, all 4000 Indexing calls across 8 threads must see the rows as current: none
// builds, none returns false, and every search finds the one row.
TEST_F(SearcherTest, ConcurrentSearchesOfACurrentIndexNeverMeetABuild) {
  index({searcherTestRow("garden", "1", "rose")});
  std::atomic<int> builds{0}, refused{0}, missed{0};
  std::vector<std::thread> searches;
  for (int t = 0; t < 8; ++t) {
    searches.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        const bool current = s.Indexing(ctx::Background(), [&](const ctx::Context&) {
          ++builds;
          return searcher::SearchIndex{};
        });
        if (!current) ++refused;
        if (s.SearchValues(ctx::Background(), "", "ros", {}).size() != 1) ++missed;
      }
    });
  }
  for (auto& t : searches) t.join();
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(missed, 0);
}
