// Reads and writes of the gardens table on a file of 10,000 gardens made from the shipped
// schema: one list page (15 rows, ordered by name) with its count, with and without a
// "contains" filter, and one insert.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/schema_file.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/tables/garden_table.hpp"

namespace {

using schema_file::Check;
using schema_file::FileSql;

// A database file of `count` gardens named "Garden <n>", with a few roses among them.
std::string makeFile(int count) {
  std::string path;
  sqlite3* db = schema_file::Create("tavoro_storage_bench", path);
  // All 10,000 inserts share one transaction, so SQLite commits once instead of once per
  // statement.
  Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* stmt = nullptr;
  // One prepared statement is reused for every row. The timestamps are fixed, so rows differ only
  // by name.
  Check(sqlite3_prepare_v2(db,
                           "INSERT INTO gardens(created_at, updated_at, name, picture) VALUES "
                           "('2025-03-01 10:20:30.5+01:00', '2025-03-02 08:00:00+00:00', ?, '')",
                           -1, &stmt, nullptr),
        db);
  for (int i = 0; i < count; ++i) {
    // 200 names start with "Rose bed " (i = 0, 50, …, 9950). Page 2 of 15 needs at least 30
    // matching rows, so pageRead's size check fails if the contains filter matches fewer of them.
    const std::string name = (i % 50 == 0 ? "Rose bed " : "Garden ") + std::to_string(i);
    // SQLITE_TRANSIENT makes SQLite copy the text, because name is destroyed at the end of each
    // iteration.
    sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    // Reset lets the same statement run again with the next binding.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);
  return path;
}

// Members initialize in declaration order, and each one uses the one before: db opens the file at
// path, and fetcher shares db. Reordering them would open an empty path or store a null database.
struct Storage {
  std::string path = makeFile(10000);
  std::shared_ptr<sql_db::SqlDb> db = [this] {
    auto d = std::make_shared<sql_db::SqlDb>();
    d->Sql = std::make_shared<FileSql>(path);
    d->Config = std::make_shared<config::Config>();
    d->Config->Data.RootDir = "/";
    return d;
  }();
  fetchers::GardenFetcher fetcher = [this] {
    fetchers::GardenFetcher f;
    f.Fetcher = std::make_shared<fetcher::Fetcher>();
    f.Fetcher->SqlDb = db;
    f.Table = std::make_shared<tables::GardenTable>();
    return f;
  }();
  // Drops this struct's reference to the database before the file is deleted.
  ~Storage() {
    db.reset();
    std::filesystem::remove(path);
  }
};

// Built once, on first use, and shared by all three benchmarks. Rows added by BM_GardenInsert stay
// in the table that any later page read sees.
Storage& storage() {
  static Storage s;
  return s;
}

void pageRead(benchmark::State& state, const char* contains) {
  auto& s = storage();
  for (auto _ : state) {
    // A fresh Mod each iteration, so filters from earlier iterations never pile up.
    auto mod = s.fetcher.Mod();
    // Page 2 at 15 per page: rows 16 to 30 in name order.
    mod.Page = 2;
    mod.PerPage = 15;
    mod.AllowedFilters.AddStringFilter("name");
    if (contains) mod.ConvertRawFilters({{"fields", "name", "contains", contains}});
    auto [page, pagination, err] = s.fetcher.FindPage(ctx::Background(), &mod);
    // A short page skips the benchmark with an error instead of timing a wrong query.
    if (page.size() != 15) state.SkipWithError("short page");
    // Using Total keeps the count query's result live, so the count is part of what is measured.
    benchmark::DoNotOptimize(pagination.Total);
  }
}

void BM_GardenPageContains(benchmark::State& state) {
  pageRead(state, "ros");
}
void BM_GardenPageUnfiltered(benchmark::State& state) {
  pageRead(state, nullptr);
}

void BM_GardenInsert(benchmark::State& state) {
  auto& s = storage();
  tables::GardenTable table;
  mdl::Garden g;
  g.Name = "New garden";
  // Values are taken by position: 3, 4, 1 and 2 line up with name, picture, created_at and
  // updated_at in columns. If EntityToValues changes its order, values land in the wrong columns.
  const auto values = table.EntityToValues(g);
  const std::vector<std::string> columns{"name", "picture", "created_at", "updated_at"};
  const sql::Args args{values[3], values[4], values[1], values[2]};
  for (auto _ : state) {
    // Each iteration inserts one more garden, so the table grows for as long as this runs.
    auto [id, n, err] = s.db->Create(ctx::Background(), nullptr, "gardens", columns, args);
    if (err) state.SkipWithError(err->Error().c_str());
    benchmark::DoNotOptimize(id);
  }
}

BENCHMARK(BM_GardenPageContains)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GardenPageUnfiltered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GardenInsert)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
