/*
 * Checks the search index built from every kind's source: the order rows come in, kind prefixes
 * and case folding in queries, the cap of ten hits, rebuilding after writes, request snapshots,
 * drawing hits, and the container's wiring. Most tests use a SearchWorld, add rows with Add and
 * call Search, which rebuilds the index before each query. Hits are compared by Id, which joins
 * the model and the row id, as in garden_2.
 */
#include "src/srv/searchers/searchers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "src/app/container/container.hpp"
#include "src/lib/dbapi/read_snapshot.hpp"
#include "src/lib/searcher/lower_case.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "tests/src/lib/handler/fixed_clock.hpp"
#include "tests/src/srv/searchers/search_world.hpp"

namespace {

std::vector<std::string> searchersTestIds(const std::vector<searcher::SearchValue>& hits) {
  std::vector<std::string> ids;
  for (const auto& h : hits) ids.push_back(h.Id);
  return ids;
}

}  // namespace

TEST(SearchersTest, RowsComeKindByKindGardensByName) {
  searchers_test::SearchWorld w;
  // The rows get ids 1, 2 and 3 in this order, so sorting by name gives garden_2 for Garden A
  // first, then garden_1 and garden_3.
  for (const char* name : {"Garden B", "Garden A", "Garden C"}) w.Add("gardens", name);
  for (int i = 1; i <= 20; ++i) w.Add("plants", "Plant " + std::to_string(i));
  // The empty query matches every row, but only ten hits come back: the three gardens and then
  // plant_1 to plant_7.
  const auto hits = w.Search("");
  EXPECT_EQ(searchersTestIds(hits),
            (std::vector<std::string>{"garden_2", "garden_1", "garden_3", "plant_1", "plant_2",
                                      "plant_3", "plant_4", "plant_5", "plant_6", "plant_7"}));
  // Text is the lower-cased name, while ModelId is the bare row id.
  EXPECT_EQ(hits[0].Text, "garden a");
  EXPECT_EQ(hits[0].ModelId, "2");
  EXPECT_EQ(hits[0].Model, "garden");
  EXPECT_EQ(hits[0].Url, "/app/show-garden?id=2");
  EXPECT_EQ(hits[0].Index, 0);
  EXPECT_TRUE(hits[0].Scope.empty());
}

TEST(SearchersTest, TheIndexHoldsEveryKindsWholeReadInItsOrder) {
  searchers_test::SearchWorld w;
  const char* tables[] = {"gardens",     "garden_tasks",  "plants", "plant_tasks",
                          "plantations", "seed_programs", "users"};
  // Names alike and unlike, upper case and accents, so that ties and the name order both show.
  const char* names[] = {"Rose", "basil", "Rose", "Érable", "", "Big Tomato", "rose", "Basil"};
  for (const char* table : tables) {
    for (const char* name : names) w.Add(table, name);
  }
  std::vector<std::string> expected;
  // Builds the expected rows from each source's own full read, in the order the sources are called
  // below.
  auto add = [&](const auto& source) {
    for (const auto& e : source.Fetcher->MustFindAll(ctx::Background())) {
      expected.push_back(e->Id + " " + searcher::LowerCase(e->Name) + " " +
                         source.Fetcher->Table->Name());
    }
  };
  add(*w.all.GardenSearcher);
  add(*w.all.GardenTaskSearcher);
  add(*w.all.PlantSearcher);
  add(*w.all.PlantTaskSearcher);
  add(*w.all.PlantationSearcher);
  add(*w.all.SeedProgramSearcher);
  add(*w.all.UserSearcher);
  std::vector<std::string> rows;
  const searcher::SearchIndex index = w.all.Indexing(ctx::Background());
  for (std::size_t i = 0; i < index.Size(); ++i) {
    const searcher::SearchValue row = index.Value(i);
    // Turns the model back into its table name by appending s, so each row can be compared with
    // the source's table name.
    rows.push_back(row.ModelId + " " + row.Text + " " +
                   (row.Model == "user" ? std::string("users") : row.Model + "s"));
  }
  EXPECT_EQ(rows, expected);
}

TEST(SearchersTest, QueriesOverEveryKind) {
  searchers_test::SearchWorld w;
  w.Add("gardens", "Big Tomato");
  w.Add("garden_tasks", "Stake the tomatoes");
  w.Add("plants", "Tomato Cherry");
  w.Add("plants", "Basil");
  w.Add("plant_tasks", "Prune TOMATO");
  w.Add("plantations", "Tomato row");
  w.Add("seed_programs", "Heirloom tomato");
  w.Add("users", "Érable");
  w.Add("users", "");
  const struct {
    std::string query;
    std::vector<std::string> ids;
  } cases[] = {
      {"tom",
       {"garden_1", "garden_task_1", "plant_1", "plant_task_1", "plantation_1", "seed_program_1"}},
      {":plant tom", {"plant_1"}},
      {":plant", {"plant_1", "plant_2"}},
      {"g tom", {"garden_1"}},
      {"érable", {"user_1"}},
      {"Érable", {"user_1"}},
      {":user", {"user_1", "user_2"}},
      {":x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(searchersTestIds(w.Search(c.query)), c.ids) << c.query;
  const auto urls = w.Search(":seed_program");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].Url, "/app/show-seed-program?id=1");
}

TEST(SearchersTest, EarlierKindsFillTheTenHits) {
  searchers_test::SearchWorld w;
  w.Add("plants", "Rose");
  // Fifteen gardens match, and they come before the single plant, so the ten slots are all
  // gardens.
  for (int i = 10; i < 25; ++i) w.Add("gardens", "Rose " + std::to_string(i));
  const auto hits = w.Search("rose");
  ASSERT_EQ(hits.size(), 10u);
  for (const auto& h : hits) EXPECT_EQ(h.Model, "garden");
}

TEST(SearchersTest, EverySearchSeesTheDatabaseAsTheHandlersLeftIt) {
  searchers_test::SearchWorld w;
  w.Add("gardens", "Old name");
  w.Add("plants", "Old basil");
  w.Add("users", "Olga");
  auto h = std::make_shared<handler::Handler>();
  h->SqlDb = w.db.db;
  h->Spy = std::make_shared<spy::Spy>();
  h->Time = std::make_shared<handler_test::StepClock>();
  const handlers::GardenHandler gardens{h, std::make_shared<table::Table<mdl::Garden>>()};
  // The route's parts, one per kind, each counting its builds.
  std::vector<int> builds(7, 0);
  std::vector<searcher::IndexPart> parts = w.all.Parts();
  ASSERT_EQ(parts.size(), builds.size());
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // The original build is captured by value as kind, so the wrapper counts and then calls it
    // rather than itself.
    parts[k].build = [&builds, k, kind = parts[k].build](const ctx::Context& c) {
      ++builds[k];
      return kind(c);
    };
  }
  auto search = [&](const std::string& text) {
    // Indexing with only the parts leaves it to the searcher to rebuild what changed; the builds
    // vector shows which parts it read again.
    w.sources.index->Indexing(ctx::Background(), parts);
    return searchersTestIds(w.sources.index->SearchValues(ctx::Background(), "", text, {}));
  };
  // What a fresh index over the same tables finds.
  auto fresh = [&](const std::string& text) {
    searcher::Searcher index;
    // A new Searcher built from one whole Indexing call gives the reference result.
    index.Indexing(ctx::Background(), [&](const ctx::Context& c) { return w.all.Indexing(c); });
    return searchersTestIds(index.SearchValues(ctx::Background(), "", text, {}));
  };
  const std::vector<std::string> queries{"", "old", "ol", ":plant", "new", "fresh"};
  auto sameAsFresh = [&] {
    for (const auto& q : queries) EXPECT_EQ(search(q), fresh(q)) << q;
  };

  EXPECT_EQ(search("old"), (std::vector<std::string>{"garden_1", "plant_1"}));
  sameAsFresh();
  // Each part is built once, by the first search; the six comparisons that follow build nothing
  // more.
  EXPECT_EQ(builds, (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));

  auto renamed = std::make_shared<mdl::Garden>();
  renamed->Id = "1";
  renamed->Name = "New name";
  ASSERT_EQ(h->InTx(ctx::Background(),
                    [&](dbapi::Tx& tx) {
                      return gardens.UpdateFields(ctx::Background(), tx, renamed, {"Name"}).second;
                    }),
            nullptr);
  EXPECT_EQ(search("old"), std::vector<std::string>{"plant_1"});
  EXPECT_EQ(search("new"), std::vector<std::string>{"garden_1"});
  // Only the kind the write changed is read again.
  EXPECT_EQ(builds, (std::vector<int>{2, 1, 1, 1, 1, 1, 1}));

  auto added = std::make_shared<mdl::Garden>();
  added->Name = "Fresh garden";
  ASSERT_EQ(
      h->InTx(ctx::Background(),
              [&](dbapi::Tx& tx) { return gardens.Create(ctx::Background(), tx, added).second; }),
      nullptr);
  EXPECT_EQ(search("fresh"), std::vector<std::string>{"garden_2"});
  ASSERT_EQ(h->InTx(ctx::Background(),
                    [&](dbapi::Tx& tx) { return gardens.Delete(ctx::Background(), tx, renamed); }),
            nullptr);
  EXPECT_EQ(search("new"), std::vector<std::string>{});
  sameAsFresh();
  // The create and the delete each rebuild gardens once more, taking its count from 2 to 4, while
  // every other kind stays at 1.
  EXPECT_EQ(builds, (std::vector<int>{4, 1, 1, 1, 1, 1, 1}));
}

TEST(SearchersTest, ARebuildInARequestsSnapshotSeesWritesCommittedSinceTheSnapshotBegan) {
  searchers_test::SearchWorld w;
  w.Add("gardens", "Old name");
  // Opens a read snapshot for the rest of the test, as a request would hold one.
  const dbapi::ReadSnapshot request;
  EXPECT_EQ(searchersTestIds(w.Search("name")), std::vector<std::string>{"garden_1"});
  // A read of the request takes its view of the file before the write.
  std::int64_t gardens = 0;
  ASSERT_EQ(
      w.db.db->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM gardens", {}).Scan({&gardens}),
      nullptr);
  // The write runs on another thread and is committed before the next search.
  std::thread([&] { w.Add("gardens", "New name"); }).join();
  // The new row is seen, and New name sorts before Old name, so garden_2 comes first.
  EXPECT_EQ(searchersTestIds(w.Search("name")), (std::vector<std::string>{"garden_2", "garden_1"}));
}

TEST(SearchersTest, HitsAreDrawnByTheirKindsSource) {
  searchers_test::SearchWorld w;
  w.Add("gardens", "Big Tomato");
  w.Add("plants", "Basil");
  const auto hits = w.Search("");
  ASSERT_EQ(hits.size(), 2u);
  // Each hit is drawn by its own kind's presenter.
  const auto items = w.all.GetSearchItems(ctx::Background(), hits);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(presenters_test::Html(items[0]),
            "<div class='flex flex-row space-x-1'><span>Big Tomato</span>"
            "<div class='text-scale-7 italic'>as Garden</div></div>");
  EXPECT_NE(presenters_test::Html(items[1]).find("as Plant<"), std::string::npos);

  searcher::SearchValue unknown = hits[0];
  unknown.Model = "event";
  // A model with no source draws nothing.
  EXPECT_EQ(presenters_test::Html(w.all.GetSearchItem(ctx::Background(), unknown)), "");

  // Gone since the index was built (another process may delete it): nothing to draw, and no
  // failure for the whole search.
  w.db.Exec("DELETE FROM gardens");
  // Drawing the hit again after its row is deleted gives empty markup rather than an error.
  EXPECT_EQ(presenters_test::Html(w.all.GetSearchItem(ctx::Background(), hits[0])), "");
}

// Builds the real container and checks that sources and presenters hold the very same shared
// instances, compared as pointers, while each presenter's illustrers exist and use the container's
// stringer and kit.
TEST(SearchersTest, TheContainerWiresSourcesPresentersAndTheirPrivateIllustrers) {
  container::Container c;
  c.BuildContainer("test");
  EXPECT_EQ(c.Searchers->Searcher, c.Searcher);
  EXPECT_EQ(c.Searchers->PlantTaskSearcher, c.PlantTaskSearcher);
  EXPECT_EQ(c.GardenSearcher->Fetcher, c.GardenFetcher);
  EXPECT_EQ(c.GardenSearcher->Presenter, c.GardenPresenter);
  EXPECT_EQ(c.GardenSearcher->Stringer, c.GardenStringer);
  EXPECT_EQ(c.GardenTaskPresenter->Stringers, c.Stringers);
  EXPECT_EQ(c.GardenTaskPresenter->Presenter, c.Presenter);
  EXPECT_EQ(c.Presenters->SeedProgramPresenter, c.SeedProgramPresenter);
  EXPECT_EQ(c.UserShowPresenter->Kit, c.Kit);
  const auto& illustrer = c.GardenPresenter->SearchIllustrer;
  ASSERT_NE(illustrer, nullptr);
  EXPECT_EQ(illustrer->Stringer, c.GardenStringer);
  EXPECT_EQ(illustrer->Kit, c.Kit);
  ASSERT_NE(c.PlantPresenter->PrimaryColumnIllustrer, nullptr);
  EXPECT_EQ(c.PlantPresenter->PrimaryColumnIllustrer->Stringer, c.PlantStringer);
}
