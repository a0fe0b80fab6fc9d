#include "src/srv/searchers/searchers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fault/raised.hpp"
#include "src/app/container/container.hpp"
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
  for (const char* name : {"Garden B", "Garden A", "Garden C"}) w.Add("gardens", name);
  for (int i = 1; i <= 20; ++i) w.Add("plants", "Plant " + std::to_string(i));
  const auto hits = w.Search("");
  EXPECT_EQ(searchersTestIds(hits),
            (std::vector<std::string>{"garden_2", "garden_1", "garden_3", "plant_1", "plant_2",
                                      "plant_3", "plant_4", "plant_5", "plant_6", "plant_7"}));
  EXPECT_EQ(hits[0].Text, "garden a");
  EXPECT_EQ(hits[0].ModelId, "2");
  EXPECT_EQ(hits[0].Model, "garden");
  EXPECT_EQ(hits[0].Url, "/app/show-garden?id=2");
  EXPECT_EQ(hits[0].Index, 0);
  EXPECT_TRUE(hits[0].Scope.empty());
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
  for (int i = 10; i < 25; ++i) w.Add("gardens", "Rose " + std::to_string(i));
  const auto hits = w.Search("rose");
  ASSERT_EQ(hits.size(), 10u);
  for (const auto& h : hits) EXPECT_EQ(h.Model, "garden");
}

TEST(SearchersTest, EverySearchSeesTheDatabaseAsItIsNow) {
  searchers_test::SearchWorld w;
  w.Add("gardens", "Old name");
  EXPECT_EQ(w.Search("old").size(), 1u);
  w.db.Exec("UPDATE gardens SET name = 'New name' WHERE id = 1");
  EXPECT_TRUE(w.Search("old").empty());
  EXPECT_EQ(searchersTestIds(w.Search("new")), std::vector<std::string>{"garden_1"});
}

TEST(SearchersTest, HitsAreDrawnByTheirKindsSource) {
  searchers_test::SearchWorld w;
  w.Add("gardens", "Big Tomato");
  w.Add("plants", "Basil");
  const auto hits = w.Search("");
  ASSERT_EQ(hits.size(), 2u);
  const auto items = w.all.GetSearchItems(ctx::Background(), hits);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(presenters_test::Html(items[0]),
            "<div class='flex flex-row space-x-1'><span>Big Tomato</span>"
            "<div class='text-scale-7 italic'>as Garden</div></div>");
  EXPECT_NE(presenters_test::Html(items[1]).find("as Plant<"), std::string::npos);

  searcher::SearchValue unknown = hits[0];
  unknown.Model = "event";
  EXPECT_EQ(presenters_test::Html(w.all.GetSearchItem(ctx::Background(), unknown)), "");

  w.db.Exec("DELETE FROM gardens");
  try {
    w.all.GetSearchItem(ctx::Background(), hits[0]);
    ADD_FAILURE() << "a vanished garden is drawn";
  } catch (const fault::Raised& r) {
    EXPECT_NE(r.Text().find("Must have"), std::string::npos);
  }
}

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
