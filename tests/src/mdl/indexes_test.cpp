/*
 * Checks the SQL indexes listed in mdl::kIndexes. The schema text must create each one, and a
 * database file missing them must get them back when reopened with them as opening statements. The
 * fetcher's default list, count and filtered reads must use the expected index without a temporary
 * sort. indexesPlanOf asks SQLite for a query plan, and indexesJoined turns the plan into text to
 * search.
 */
#include "src/mdl/indexes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/lib/fetcher/set_read.hpp"
#include "src/lib/table/table.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/garden.hpp"
#include "src/mdl/garden_task.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

// Runs the query under EXPLAIN QUERY PLAN with the same arguments and returns each plan row's
// detail text; a query or scan error is thrown.
std::vector<std::string> indexesPlanOf(sql_test::Storage& s, const std::string& query,
                                       const sql::Args& args) {
  auto [rows, err] = s.db->Query(ctx::Background(), "EXPLAIN QUERY PLAN " + query, args);
  if (err) throw std::runtime_error(err->Error());
  std::vector<std::string> details;
  while (rows.Next()) {
    // A plan row has four columns: id, parent, one left unused, then the detail, which is the only
    // one kept.
    std::int64_t id = 0, parent = 0, unused = 0;
    std::string detail;
    if (auto scanErr = rows.Scan({&id, &parent, &unused, &detail}))
      throw std::runtime_error(scanErr->Error());
    details.push_back(detail);
  }
  return details;
}

std::string indexesJoined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

TEST(IndexesTest, TheSchemaMakesEachIndexTheProgramAdds) {
  const std::string schema = sql_test::SchemaText();
  for (std::string_view statement : mdl::kIndexes) {
    // The statement must appear with its closing semicolon, not merely as a prefix of a longer
    // one.
    EXPECT_NE(schema.find(std::string(statement) + ";"), std::string::npos) << statement;
  }
}

TEST(IndexesTest, AFileFromAnOlderSchemaGetsThemWhenOpenedAgainAndAgain) {
  sql_test::Storage s;
  for (std::string_view statement : mdl::kIndexes) {
    // Skips the 7 characters of "EXISTS " and cuts at the next space; for example "...IF NOT
    // EXISTS gardens_name ON ..." gives gardens_name.
    const std::string name(statement.substr(statement.find("EXISTS ") + 7));
    s.Exec("DROP INDEX " + name.substr(0, name.find(' ')));
  }
  // SQLite stores no SQL for the indexes it makes itself for constraints, so only created indexes
  // are counted.
  const std::string countIndexes =
      "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL";
  for (int opening = 0; opening < 2; ++opening) {
    sql_test::Storage again;
    again.sql = std::make_shared<sql_test::RecordingSql>(s.file.Path());
    again.db->Sql = again.sql;
    // The count must equal the list size on both openings, so the statements add each missing
    // index and do not fail once it exists.
    again.db->Data.OpeningStatements.assign(mdl::kIndexes.begin(), mdl::kIndexes.end());
    std::int64_t n = 0;
    ASSERT_EQ(again.db->QueryRow(ctx::Background(), countIndexes, {}).Scan({&n}), nullptr);
    EXPECT_EQ(n, static_cast<std::int64_t>(mdl::kIndexes.size()));
  }
}

TEST(IndexesTest, TheDefaultReadsOfTheListPagesUseThem) {
  sql_test::Storage s;
  struct Case {
    std::string name;
    fetcher::FetcherMod mod;
    std::string table;
    std::vector<std::string> columns;
    std::string index;
  };
  // page, counted and byColumn each take the mod by value and return a changed copy, so the base
  // mods stay reusable.
  auto page = [](fetcher::FetcherMod mod) {
    mod.Paginated = true;
    mod.PerPage = 15;
    return mod;
  };
  auto counted = [](fetcher::FetcherMod mod) {
    mod.Count = true;
    return mod;
  };
  auto byColumn = [](fetcher::FetcherMod mod, const std::string& column, const std::string& value) {
    mod.ExactStringValueFilter(column, value);
    return mod;
  };
  const auto gardens = fetcher::DefaultMod<mdl::Garden>();
  const auto tasks = byColumn(fetcher::DefaultMod<mdl::GardenTask>(), "garden_id", "1");
  // The history read filters on two columns at once and is expected to use the events_resource
  // index.
  const auto history = byColumn(byColumn(fetcher::DefaultMod<mdl::Event>(), "resource_id", "1"),
                                "resource_type", "garden");
  const std::vector<Case> cases = {
      {"list of gardens", page(gardens), "gardens", table::Table<mdl::Garden>::Columns(),
       "gardens_name"},
      {"count of gardens", counted(gardens), "gardens", table::Table<mdl::Garden>::Columns(),
       "gardens_name"},
      {"tasks of a garden", page(tasks), "garden_tasks",
       table::Table<mdl::GardenTask>::Columns(), "garden_tasks_garden_id"},
      {"count of the tasks of a garden", counted(tasks), "garden_tasks",
       table::Table<mdl::GardenTask>::Columns(), "garden_tasks_garden_id"},
      {"history of a garden", history, "events", table::Table<mdl::Event>::Columns(),
       "events_resource"},
  };
  for (Case c : cases) {
    auto [query, args] = s.fetcher->BuildSelect(c.mod, c.table, c.columns);
    const std::string plan = indexesJoined(indexesPlanOf(s, query, args));
    // The plan names an index in lines such as "SEARCH events USING INDEX events_resource (...)".
    EXPECT_NE(plan.find("INDEX " + c.index), std::string::npos) << c.name << ":\n" << plan;
    // A "TEMP B-TREE" line means SQLite sorts or groups through a temporary structure, so the
    // index did not give the order.
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << c.name << ":\n" << plan;
  }
  // The pages as the lists read them, with their count inside: page and count both by index.
  for (Case c : {cases[0], cases[2]}) {
    auto [query, args] = s.fetcher->BuildCountedPage(c.mod, c.table, c.columns);
    const std::string plan = indexesJoined(indexesPlanOf(s, query, args));
    const std::size_t first = plan.find("INDEX " + c.index);
    ASSERT_NE(first, std::string::npos) << c.name << ":\n" << plan;
    // The second search starts past the first match, so the index must appear twice: once for the
    // page and once for its count.
    EXPECT_NE(plan.find("INDEX " + c.index, first + 1), std::string::npos) << c.name << ":\n"
                                                                           << plan;
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << c.name << ":\n" << plan;
  }
}

}  // namespace
