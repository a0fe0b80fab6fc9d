/*
 * Runs the entity fetchers against a recorded SQL storage, covering counted pages, pages past the
 * end, unset sizes, single reads by id, sets by foreign-key ids, whole reads of events and rows
 * that fail to scan. Storage supplies the fetcher and a recorder of statement texts. The recorder
 * is cleared before the read under test, so Texts shows only what that read ran. A concept checks
 * at compile time which kinds offer reads by garden ids.
 */
#include "src/lib/fetcher/entity_fetcher.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "src/srv/fetchers/event_fetcher.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

// Which of the reads by foreign-key ids a kind offers follows from its columns.
template <class F>
concept ByGardenIds = requires(const F& f) {
  // True when F has a FindSetInGardenIds that takes a context and an id list.
  f.FindSetInGardenIds(ctx::Background(), {});
};
static_assert(ByGardenIds<fetchers::GardenTaskFetcher>);
// Gardens have no garden_id column, so their fetcher offers no such read.
static_assert(!ByGardenIds<fetchers::GardenFetcher>);

template <class F>
F reader(sql_test::Storage& s) {
  // Points the fetcher F at the storage's shared fetcher and gives it a fresh table.
  F f;
  f.Fetcher = s.fetcher;
  f.Table = std::make_shared<table::Table<typename F::Entity>>();
  return f;
}

void gardens(sql_test::Storage& s, int n) {
  // Inserts in reverse so id order and name order differ. With n = 30, "Garden 30" gets id 1 and
  // "Garden 01" id 30. The zero pad below 10 makes names sort in number order.
  for (int i = n; i > 0; --i) {
    s.Exec("INSERT INTO gardens(name, picture) VALUES (?, '')",
           {"Garden " + std::string(i < 10 ? "0" : "") + std::to_string(i)});
  }
  // Clears the inserts from the recorder so the tests see only the reads.
  s.sql->Clear();
}

std::vector<std::string> names(const auto& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e->Name);
  return out;
}

TEST(EntityFetcherTest, APageWithoutModIsTheFirst25ByName) {
  sql_test::Storage s;
  gardens(s, 30);
  auto f = reader<fetchers::GardenFetcher>(s);
  auto [page, p, err] = f.FindPage(ctx::Background());
  ASSERT_EQ(err, nullptr);
  ASSERT_EQ(page.size(), 25u);
  EXPECT_EQ(page.front()->Name, "Garden 01");
  EXPECT_EQ(page.back()->Name, "Garden 25");
  // "Garden 01" was inserted last, so it has the highest id, 30.
  EXPECT_EQ(page.front()->Id, "30");
  EXPECT_EQ(p.Total, 30);
  // 30 rows at 25 per page need 2 pages.
  EXPECT_EQ(p.LastPage, 2);
  EXPECT_EQ(p.Page, 1);
  EXPECT_EQ(p.PerPage, 25);
  EXPECT_TRUE(p.Modulation.Paginated);
  EXPECT_TRUE(p.Modulation.Count);
  // The page carries its count: one statement.
  EXPECT_EQ(
      s.sql->Texts(),
      (std::vector<std::string>{
          R"(SELECT o."id", o."created_at", o."updated_at", o."name", o."picture", (SELECT COUNT(*) FROM gardens AS n) FROM gardens AS o ORDER BY o."name" ASC LIMIT 25 OFFSET 0)"}));
}

TEST(EntityFetcherTest, PagesPastTheEndAndUnsetSizes) {
  sql_test::Storage s;
  auto f = reader<fetchers::GardenFetcher>(s);
  auto [none, empty, err] = f.FindPage(ctx::Background());
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(empty.Total, 0);
  // An empty table still reports one last page, never zero.
  EXPECT_EQ(empty.LastPage, 1);

  gardens(s, 20);
  auto mod = f.Mod();
  // Page 9 of 15 rows starts at offset 120, past all 20 rows.
  mod.Page = 9;
  mod.PerPage = 15;
  s.sql->Clear();
  auto [past, p, err2] = f.FindPage(ctx::Background(), &mod);
  EXPECT_TRUE(past.empty());
  EXPECT_EQ(p.Page, 9);
  EXPECT_EQ(p.Total, 20);
  // 20 rows at 15 per page round up to 2 pages, whatever page was asked for.
  EXPECT_EQ(p.LastPage, 2);
  // No row carried the count past the end: it is read on its own.
  EXPECT_EQ(s.sql->Texts().back(), "SELECT COUNT(*) FROM gardens AS o");

  // A filtered page counts only the rows its filters select, on every page.
  mod = f.Mod();
  mod.PerPage = 15;
  mod.ExactStringValueFilter("name", "Garden 07");
  auto [one, p1, err4] = f.FindPage(ctx::Background(), &mod);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.front()->Name, "Garden 07");
  EXPECT_EQ(p1.Total, 1);
  EXPECT_EQ(p1.LastPage, 1);

  auto zero = f.Mod();
  // A page size of 0 is treated as 25, so all 20 rows come back on one page.
  zero.PerPage = 0;
  auto [all, pz, err3] = f.FindPage(ctx::Background(), &zero);
  EXPECT_EQ(all.size(), 20u);
  EXPECT_EQ(pz.PerPage, 25);
}

TEST(EntityFetcherTest, SingleReads) {
  sql_test::Storage s;
  gardens(s, 3);
  auto f = reader<fetchers::GardenFetcher>(s);
  // With n = 3, "Garden 02" received id 2.
  auto [g, found, err] = f.FindOneById(ctx::Background(), "2");
  ASSERT_TRUE(found);
  EXPECT_EQ(g->Name, "Garden 02");
  EXPECT_EQ(
      s.sql->Texts().back(),
      R"(SELECT o."id", o."created_at", o."updated_at", o."name", o."picture" FROM gardens AS o WHERE o."id" = ? ORDER BY o."name" ASC LIMIT 1)");

  auto [missing, foundMissing, err2] = f.FindOneById(ctx::Background(), "99");
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(foundMissing);
  EXPECT_EQ(err2, nullptr);
  try {
    // Unlike FindOneById, the Shall form raises "Must have" when no row matches.
    f.ShallFindOneById(ctx::Background(), "99");
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_EQ(erro::As(r.Err())->Text, "Must have");
  }
}

TEST(EntityFetcherTest, SetsByIds) {
  sql_test::Storage s;
  s.Exec("INSERT INTO garden_tasks(description, name, garden_id) VALUES ('', 'b', 2)");
  s.Exec("INSERT INTO garden_tasks(description, name, garden_id) VALUES ('', 'c', 3)");
  s.Exec("INSERT INTO garden_tasks(description, name, garden_id) VALUES ('', 'a', 1)");
  s.Exec("INSERT INTO garden_tasks(description, name, garden_id) VALUES ('', 'd', NULL)");
  auto tasks = reader<fetchers::GardenTaskFetcher>(s);
  // Only tasks of gardens 1 and 2 are returned, in stored order "b" then "a", since this read has
  // no ORDER BY. The NULL garden row is left out.
  EXPECT_EQ(names(tasks.FindSetInGardenIds(ctx::Background(), {"1", "2"}).first),
            (std::vector<std::string>{"b", "a"}));
  // An empty id list returns an empty set.
  EXPECT_TRUE(tasks.FindSetInGardenIds(ctx::Background(), {}).first.empty());
  // Every row is returned in insertion order, including the task with no garden.
  EXPECT_EQ(names(tasks.MustFindAll(ctx::Background())), (std::vector<std::string>{"b", "c", "a", "d"}));
  EXPECT_EQ(s.sql->Texts().back().find("ORDER BY"), std::string::npos);
}

TEST(EntityFetcherTest, EventsAreReadWhole) {
  sql_test::Storage s;
  for (int i = 0; i < 30; ++i) {
    s.Exec(
        R"(INSERT INTO events("what", "who", "why", resource_id, resource_type) VALUES ('create_garden', '', '', ?, 'garden'))",
        {std::to_string(i)});
  }
  auto events = reader<fetchers::EventFetcher>(s);
  // All 30 events come back, more than the default page of 25.
  EXPECT_EQ(events.MustFindAll(ctx::Background()).size(), 30u);
  auto mod = events.Mod();
  mod.ExactStringValueFilter("resource_id", "7");
  EXPECT_EQ(events.FindSet(ctx::Background(), &mod).first.size(), 1u);
}

TEST(EntityFetcherTest, ARowThatCannotBeReadFailsTheWholeReadAndFreesTheConnection) {
  sql_test::Storage s;
  // A users table as a hand-edited file may have it, with a NULL name.
  s.Exec("DROP TABLE users");
  s.Exec(
      "CREATE TABLE users (id INTEGER PRIMARY KEY, created_at DATETIME, updated_at DATETIME, name "
      "TEXT)");
  s.Exec("INSERT INTO users(name) VALUES ('Ann')");
  s.Exec("INSERT INTO users(name) VALUES (NULL)");
  auto users = reader<fetchers::UserFetcher>(s);
  // The single NULL name fails the whole page and the whole list. The later FindOneById still
  // works, so the failed reads freed the connection.
  EXPECT_THROW(users.FindPage(ctx::Background()), fault::Raised);
  EXPECT_THROW(users.MustFindAll(ctx::Background()), fault::Raised);
  auto [one, found, err] = users.FindOneById(ctx::Background(), "1");
  ASSERT_TRUE(found);
  EXPECT_EQ(one->Name, "Ann");
}

}  // namespace
