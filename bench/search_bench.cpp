// The search palette on a file of 10,000 entities of all seven kinds: the rebuild of the index
// from every table that a search does after a write, a search of the built index (a rare word,
// which scans every row, and a common one, cut at ten hits), and one whole request: keep or
// rebuild the index, search and draw the hits. The requests run at 10,000 gardens too (10,000
// rows of every kind), once after a write each time and once with no writes in between.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/schema_file.hpp"
#include "ornavo/goc/render.hpp"
#include "src/lib/searcher/searcher.hpp"
#include "src/lib/searcher/write_generation.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/srv/searchers/searchers.hpp"
#include "tests/src/srv/searchers/search_sources.hpp"

namespace {

constexpr int kEntities = 10000;
constexpr int kKinds = 7;

void exec(sqlite3* db, const std::string& sql) {
  schema_file::Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

// Entities spread over the seven tables; one name in 100 holds "Tomato", one in 5000 "Érable".
std::string makeFile(int entities) {
  std::string path;
  sqlite3* db = schema_file::Create("tavoro_search_bench", path);
  exec(db, "BEGIN");
  const char* inserts[] = {
      "INSERT INTO gardens(name, picture) VALUES ('%s', '')",
      "INSERT INTO garden_tasks(description, name) VALUES ('', '%s')",
      "INSERT INTO plants(description, exposition, harvested, name, perennial, planting_schema, "
      "reference, size) VALUES ('', '', 0, '%s', 0, '{}', '', 0)",
      "INSERT INTO plant_tasks(description, name) VALUES ('', '%s')",
      "INSERT INTO plantations(name) VALUES ('%s')",
      "INSERT INTO seed_programs(contact, description, name) VALUES ('', '', '%s')",
      "INSERT INTO users(name) VALUES ('%s')",
  };
  for (int i = 0; i < entities; ++i) {
    std::string name = (i % 100 == 0 ? "Big Tomato " : "Entity number ") + std::to_string(i);
    if (i % 5000 == 1) name = "Érable " + std::to_string(i);
    char sql[512];
    std::snprintf(sql, sizeof sql, inserts[i % 7], name.c_str());
    exec(db, sql);
  }
  exec(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

struct World {
  explicit World(int entities) : path(makeFile(entities)) {}
  std::string path;
  std::shared_ptr<sql_db::SqlDb> db = [this] {
    auto d = std::make_shared<sql_db::SqlDb>();
    d->Sql = std::make_shared<schema_file::FileSql>(path);
    d->Config = std::make_shared<config::Config>();
    d->Config->Data.RootDir = "/";
    return d;
  }();
  std::shared_ptr<fetcher::Fetcher> fetcher = [this] {
    auto f = std::make_shared<fetcher::Fetcher>();
    f->SqlDb = db;
    return f;
  }();
  searchers_test::SearchSources sources{fetcher};

  ~World() { std::filesystem::remove(path); }
};

World& world() {
  static World w(kEntities);
  return w;
}

// 10,000 gardens and as many rows of each other kind.
World& gardensWorld() {
  static World w(kEntities * kKinds);
  return w;
}

// A write through the handlers, as far as the index can tell: one garden renamed, committed,
// then the generation moved.
void written(World& w) {
  auto [result, err] =
      w.db->GetDb(ctx::Background()).Exec("UPDATE gardens SET name = name WHERE id = 1", {});
  if (err) throw std::runtime_error(err->Error());
  searcher::WriteGeneration::Bump();
}

// Every kind read again, as after writes to every table.
void BM_RebuildIndex(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    searcher::WriteGeneration::Bump();
    w.sources.index->Indexing(ctx::Background(),
                              [&w](const ctx::Context& c) { return w.sources.all.Indexing(c); });
  }
  state.counters["rows"] = static_cast<double>(kEntities);
}
BENCHMARK(BM_RebuildIndex)->Unit(benchmark::kMillisecond);

void BM_SearchBuiltIndex(benchmark::State& state, const char* query) {
  World& w = world();
  w.sources.Rebuild();
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.sources.index->SearchValues(ctx::Background(), "", query, {}));
  }
}
BENCHMARK_CAPTURE(BM_SearchBuiltIndex, rare_word_full_scan, "érable")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchBuiltIndex, common_word_ten_hits, "tom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchBuiltIndex, model_limit, ":user tom")->Unit(benchmark::kMicrosecond);

// One search request as the route makes it: keep or rebuild the index, search, draw and render
// every hit. After a write to the gardens each request reads the gardens again, and only them.
void searchRequests(benchmark::State& state, World& w, bool writeBetween) {
  w.sources.Rebuild();
  for (auto _ : state) {
    if (writeBetween) written(w);
    w.sources.Rebuild();
    const auto hits = w.sources.index->SearchValues(ctx::Background(), "", "tom", {});
    std::size_t bytes = 0;
    for (const auto& item : w.sources.all.GetSearchItems(ctx::Background(), hits)) {
      bytes += goc::RenderRoot(item).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_SearchRequest(benchmark::State& state) {
  searchRequests(state, world(), true);
}
BENCHMARK(BM_SearchRequest)->Unit(benchmark::kMillisecond);

void BM_SearchRequestAfterWrite_10kGardens(benchmark::State& state) {
  searchRequests(state, gardensWorld(), true);
}
BENCHMARK(BM_SearchRequestAfterWrite_10kGardens)->Unit(benchmark::kMillisecond);

void BM_SearchRequestNoWrites_10kGardens(benchmark::State& state) {
  searchRequests(state, gardensWorld(), false);
}
BENCHMARK(BM_SearchRequestNoWrites_10kGardens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
