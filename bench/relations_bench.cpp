// Relation loading of one list page (15 rows) with its "list" preset, on a database file made
// from the shipped schema with 40 gardens, 300 plants, 2,000 plantations and 10,000 garden
// tasks: garden tasks with their garden and plantation, plantations with their plant and
// garden. Each iteration loads the relations of a page read beforehand; the counter
// "statements" is the statements run per load.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/schema_file.hpp"
#include "src/lib/jsoner/jsoner.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/hydrators/garden_task_hydrator.hpp"
#include "src/srv/hydrators/plantation_hydrator.hpp"
#include "src/srv/relationers/garden_task_relationer.hpp"
#include "src/srv/relationers/plantation_relationer.hpp"

namespace {

using schema_file::CountingSql;
using schema_file::Exec;
using schema_file::Rows;

// One transaction wraps all 12,340 inserts (40 + 300 + 2,000 + 10,000), so SQLite commits once
// instead of once per statement.
std::string makeFile() {
  std::string path;
  sqlite3* db = schema_file::Create("tavoro_relations_bench", path);
  Exec(db, "BEGIN");
  // The same two stamps fill created_at and updated_at in every table.
  const char* stamps = "'2025-03-01 10:20:30+01:00', '2025-03-02 08:00:00+00:00'";
  // Rows binds ?1 from 1, so the gardens are named Garden 1 to Garden 40.
  Rows(db,
       (std::string("INSERT INTO gardens(created_at, updated_at, name, picture) VALUES (") +
        stamps + ", 'Garden ' || ?1, 'garden.png')"),
       40);
  Rows(db,
       (std::string("INSERT INTO plants(created_at, updated_at, data, description, exposition, "
                    "harvested, name, perennial, planting_schema, reference, size) VALUES (") +
        stamps +
        ", '{}', 'A plant for the borders', 'sun', 1.5, 'Plant ' || ?1, ?1 % 2, '{}', 'REF-' || "
        "?1, 40)")
           .c_str(),
       300);
  // ?1 % 300 + 1 keeps plant_id between 1 and 300, the count of plants inserted: row 300 gives 1
  // and row 299 gives 300; garden_id likewise stays between 1 and 40.
  Rows(db,
       (std::string("INSERT INTO plantations(created_at, updated_at, name, planted_at, plant_id, "
                    "garden_id) VALUES (") +
        stamps + ", 'Plantation ' || ?1, '2025-04-01 09:00:00+00:00', ?1 % 300 + 1, ?1 % 40 + 1)")
           .c_str(),
       2000);
  // Each task points at a plantation through ?1 % 2000 + 1: row 2000 gives 1 and row 1999 gives
  // 2000.
  Rows(db,
       (std::string("INSERT INTO garden_tasks(created_at, updated_at, description, name, "
                    "start_date, garden_id, plantation_id) VALUES (") +
        stamps +
        ", 'Weed and water the beds', 'Task ' || ?1, '2025-05-01 07:30:00+00:00', ?1 % 40 + 1, "
        "?1 % 2000 + 1)")
           .c_str(),
       10000);
  Exec(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

// Every entity reader shares the one fetcher, and its table shares the one Jsoner passed in.
template <class E>
std::shared_ptr<fetcher::EntityFetcher<E>> reader(const std::shared_ptr<fetcher::Fetcher>& f,
                                                  const std::shared_ptr<jsoner::Jsoner>& j) {
  auto out = std::make_shared<fetcher::EntityFetcher<E>>();
  out->Fetcher = f;
  out->Table = std::make_shared<table::Table<E>>();
  out->Table->Jsoner = j;
  return out;
}

// The services the two hydrators need, wired by hand as the container would.
struct Storage {
  // Members are initialised in declaration order, and the order matters: sql needs path, fetcher
  // needs sql, the readers need fetcher and jsoner, and both hydrators need the readers.
  // Reordering them would read members that are not yet built.
  std::string path = makeFile();
  std::shared_ptr<CountingSql> sql = std::make_shared<CountingSql>(path);
  // The lambda is called at once; its SqlDb runs everything through the counting back end, so
  // every statement it issues is counted.
  std::shared_ptr<fetcher::Fetcher> fetcher = [this] {
    auto d = std::make_shared<sql_db::SqlDb>();
    d->Sql = sql;
    d->Config = std::make_shared<config::Config>();
    d->Config->Data.RootDir = "/";
    auto f = std::make_shared<fetcher::Fetcher>();
    f->SqlDb = d;
    return f;
  }();
  std::shared_ptr<jsoner::Jsoner> jsoner = std::make_shared<jsoner::Jsoner>();
  std::shared_ptr<fetchers::GardenFetcher> gardens = reader<mdl::Garden>(fetcher, jsoner);
  std::shared_ptr<fetchers::PlantFetcher> plants = reader<mdl::Plant>(fetcher, jsoner);
  std::shared_ptr<fetchers::PlantationFetcher> plantations =
      reader<mdl::Plantation>(fetcher, jsoner);
  std::shared_ptr<fetchers::GardenTaskFetcher> tasks = reader<mdl::GardenTask>(fetcher, jsoner);
  std::shared_ptr<relationer::Relationer> relationer = std::make_shared<relationer::Relationer>();
  std::shared_ptr<hydrator::Hydrator> hydrator = std::make_shared<hydrator::Hydrator>();

  // Each relationer base has its own member named Fetcher, so the qualified names choose the base
  // for each entity; the garden task relationer gets the garden and plantation readers.
  hydrators::GardenTaskHydrator taskHydrator = [this] {
    auto r = std::make_shared<relationers::GardenTaskRelationer>();
    r->relationer::FetcherField<mdl::Garden>::Fetcher = gardens;
    r->relationer::FetcherField<mdl::Plantation>::Fetcher = plantations;
    r->Relationer = relationer;
    return hydrators::GardenTaskHydrator{r, hydrator};
  }();
  // The plantation relationer gets readers for gardens, garden tasks and plants.
  hydrators::PlantationHydrator plantationHydrator = [this] {
    auto r = std::make_shared<relationers::PlantationRelationer>();
    r->relationer::FetcherField<mdl::Garden>::Fetcher = gardens;
    r->relationer::FetcherField<mdl::GardenTask>::Fetcher = tasks;
    r->relationer::FetcherField<mdl::Plant>::Fetcher = plants;
    r->Relationer = relationer;
    return hydrators::PlantationHydrator{r, hydrator};
  }();

  // Removes the database file once the static Storage is destroyed at program exit.
  ~Storage() { std::filesystem::remove(path); }
};

// A function-local static: the file is made and filled on the first call only, and both benchmarks
// share it.
Storage& storage() {
  static Storage s;
  return s;
}

// Page 7 of 15 rows, read once; the loop loads its relations.
template <class Fetcher, class Hydrator>
void listRelations(benchmark::State& state, const Fetcher& fetcher, const Hydrator& hydrator) {
  auto& s = storage();
  // A copy of the fetcher's default modifiers, so each run asks for the same page of 15.
  auto mod = fetcher.Mod();
  mod.Page = 7;
  mod.PerPage = 15;
  auto [page, pagination, err] = fetcher.FindPage(ctx::Background(), &mod);
  if (page.size() != 15) state.SkipWithError("short page");
  // Taken after FindPage, so the statements that read the page are left out of the count.
  const long before = s.sql->statements;
  for (auto _ : state) {
    // Loads the relations named by the "list" preset for all 15 rows in a single call.
    auto failed = hydrator.ManyViaPreset(ctx::Background(), page, "list");
    if (failed) state.SkipWithError(failed->Error().c_str());
    benchmark::DoNotOptimize(page.front());
  }
  // kAvgIterations divides the total by the iteration count: 30 statements over 10 loads reports
  // 3.
  state.counters["statements"] = benchmark::Counter(static_cast<double>(s.sql->statements - before),
                                                    benchmark::Counter::kAvgIterations);
}

void BM_GardenTaskListRelations(benchmark::State& state) {
  listRelations(state, *storage().tasks, storage().taskHydrator);
}
void BM_PlantationListRelations(benchmark::State& state) {
  listRelations(state, *storage().plantations, storage().plantationHydrator);
}

BENCHMARK(BM_GardenTaskListRelations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlantationListRelations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
