#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "src/app/routing/ajx_routes/search_ajx_route.hpp"
#include "tests/src/app/routing/api_world.hpp"
#include "tests/src/lib/sql_db/other_process.hpp"

namespace ajx_routes {
namespace {

class SearchAjxRouteTest : public ::testing::Test {
 protected:
  nlohmann::json search(const std::string& body) {
    const auto r = world_.Post("/ajx/search", body);
    EXPECT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.headers.Get("Content-Type"), "application/json; charset=utf-8");
    return nlohmann::json::parse(r.body);
  }
  api_test::ApiWorld world_;
};

TEST_F(SearchAjxRouteTest, AHitCarriesItsRenderedHtmlEscapedAndItsPage) {
  world_.Garden("Rose bed");
  const auto r = world_.Post("/ajx/search", R"({"Search":"rose"})");
  // The markup travels with its "<" escaped, and any JSON reader restores it.
  EXPECT_NE(r.body.find("\\u003c"), std::string::npos);
  const auto answer = nlohmann::json::parse(r.body);
  ASSERT_EQ(answer["items"].size(), 1u) << r.body;
  EXPECT_EQ(answer["items"][0]["Url"], "/app/show-garden?id=1");
  EXPECT_NE(answer["items"][0]["Html"].get<std::string>().find("as Garden"), std::string::npos);
  EXPECT_TRUE(search(R"({"search":"tulip"})")["items"].is_null());
}

TEST_F(SearchAjxRouteTest, EverySearchSeesTheDatabaseOfItsMomentAndAnswersTenHitsAtMost) {
  for (int i = 0; i < 12; ++i) world_.Garden("Bed " + std::to_string(i));
  EXPECT_EQ(search(R"({"Search":"bed"})")["items"].size(), 10u);
  EXPECT_TRUE(search(R"({"Search":"herbs"})")["items"].is_null());
  // Written as the pages write: through the kind's handler, which moves the index's generation.
  auto herbs = std::make_shared<mdl::Garden>();
  herbs->Name = "Herbs";
  const auto& gardens = *world_.c.GardenHandler;
  ASSERT_EQ(gardens.Handler->InTx(
                ctx::Background(),
                [&](dbapi::Tx& tx) { return gardens.Create(ctx::Background(), tx, herbs).second; }),
            nullptr);
  EXPECT_EQ(search(R"({"Search":"herbs"})")["items"].size(), 1u);
}

// The index is kept between searches: what another process (the sqlite3 shell, an import)
// writes to the file is found all the same, and a row gone since the index was built is left
// out of the answer rather than failing it.
TEST_F(SearchAjxRouteTest, WritesOfAnotherProcessAreFoundAndAGoneRowIsLeftOut) {
  const auto htmls = [this](const std::string& text) {
    std::vector<std::string> out;
    const auto items = search(R"({"Search":")" + text + R"("})")["items"];
    for (const auto& item : items) out.push_back(item["Html"].get<std::string>());
    return out;
  };
  const auto shows = [](const std::vector<std::string>& found, const std::string& name) {
    return found.size() == 1 && found[0].find(name) != std::string::npos;
  };
  world_.Garden("Rose bed");
  ASSERT_TRUE(shows(htmls("rose"), "Rose bed"));
  sql_test::OtherProcess shell(world_.file.Path());

  shell.Exec("INSERT INTO gardens(name, picture) VALUES ('Rose hedge', '')");
  EXPECT_EQ(htmls("rose").size(), 2u);

  shell.Exec("UPDATE gardens SET name = 'Tulip bed' WHERE name = 'Rose bed'");
  EXPECT_TRUE(shows(htmls("rose"), "Rose hedge"));
  EXPECT_TRUE(shows(htmls("tulip"), "Tulip bed"));

  shell.Exec("DELETE FROM gardens WHERE name = 'Rose hedge'");
  EXPECT_TRUE(htmls("rose").empty());

  // Deleted past the handlers, which tell the index of this process's writes: the index still
  // holds the row when the hit is drawn.
  world_.Insert("DELETE FROM gardens WHERE name = 'Tulip bed'");
  EXPECT_TRUE(htmls("tulip").empty());
}

TEST_F(SearchAjxRouteTest, WhileAnotherRequestBuildsTheIndexItAnswersSoAtOnce) {
  world_.Garden("Rose bed");
  {
    std::lock_guard lock(world_.c.Searcher->Data.mu);
    world_.c.Searcher->Data.indexing = true;
  }
  const auto r = world_.Post("/ajx/search", R"({"Search":"rose"})");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"items":[],"msg":"indexing"})");
  EXPECT_TRUE(world_.c.Searcher->SearchValues(ctx::Background(), "", "rose", {}).empty());
}

TEST_F(SearchAjxRouteTest, ABodyThatIsNotJsonIsRefused) {
  for (const char* body : {"not json", "", R"({"Scope":"x"})"}) {
    const auto r = world_.Post("/ajx/search", body);
    EXPECT_EQ(r.status, 400) << body;
    EXPECT_EQ(r.body, "") << body;
  }
}

}  // namespace
}  // namespace ajx_routes
