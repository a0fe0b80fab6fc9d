// The list and show actions end to end through their action objects, wired by the container,
// on a database file made from the shipped schema: 10,000 gardens, the first of which has 30
// garden tasks (on 3 plantations) and 30 events, among 300 events of other gardens and kinds.
// BM_ListGardens/<page> reads that page of the garden list (15 rows by name, with the "list"
// relations and the columns, read through the index on the name); BM_ShowGarden shows the garden with 30 tasks. The counter
// "statements" is the statements run per action.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/schema_file.hpp"
#include "src/app/container/container.hpp"

namespace {

using schema_file::Exec;
using schema_file::Rows;

std::string makeActionsFile() {
  std::string path;
  sqlite3* db = schema_file::Create("tavoro_actions_bench", path);
  const std::string stamps = "'2025-03-01 10:20:30+01:00', '2025-03-02 08:00:00+00:00'";
  Exec(db, "BEGIN");
  Rows(db,
       "INSERT INTO gardens(created_at, updated_at, name, picture) VALUES (" + stamps +
           ", 'Garden ' || ?1, 'garden.png')",
       10000);
  Rows(db,
       "INSERT INTO plantations(created_at, updated_at, name, planted_at, plant_id, garden_id) "
       "VALUES (" + stamps + ", 'Plantation ' || ?1, '2025-04-01 09:00:00+00:00', NULL, 1)",
       3);
  Rows(db,
       "INSERT INTO garden_tasks(created_at, updated_at, description, name, start_date, "
       "garden_id, plantation_id) VALUES (" + stamps +
           ", 'Weed and water the beds', 'Task ' || ?1, '2025-05-01 07:30:00+00:00', 1, ?1 % 3 + 1)",
       30);
  // 330 events: every eleventh one is garden 1's, the others name other gardens or kinds.
  Rows(db,
       "INSERT INTO events(created_at, updated_at, \"what\", \"who\", \"when\", \"why\", "
       "resource_id, resource_type) VALUES (" + stamps +
           ", 'update_garden', 'someone', '2025-03-01 10:20:30+00:00', '', "
           "CASE WHEN ?1 % 11 = 0 THEN '1' ELSE CAST(?1 % 7 + 2 AS TEXT) END, "
           "CASE WHEN ?1 % 11 = 0 OR ?1 % 2 = 0 THEN 'garden' ELSE 'plant' END)",
       330);
  Exec(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

struct ActionsStorage {
  std::string path = makeActionsFile();
  std::shared_ptr<schema_file::CountingSql> sql = std::make_shared<schema_file::CountingSql>(path);
  container::Container c;

  ActionsStorage() {
    c.Sql = sql;
    c.BuildContainer("bench");
  }
  ~ActionsStorage() { std::filesystem::remove(path); }
};

ActionsStorage& actionsStorage() {
  static ActionsStorage s;
  return s;
}

template <class Mae, class Check>
void runAction(benchmark::State& state, const Mae& mae, std::shared_ptr<typename Mae::In> in,
               Check check) {
  auto& s = actionsStorage();
  {
    auto [out, err] = mae.Act(ctx::Background(), in);
    if (err || !check(*out)) {
      state.SkipWithError("unexpected output");
      return;
    }
  }
  const long before = s.sql->statements;
  for (auto _ : state) {
    auto [out, err] = mae.Act(ctx::Background(), in);
    if (err) state.SkipWithError(err->Error().c_str());
    benchmark::DoNotOptimize(out);
  }
  state.counters["statements"] = benchmark::Counter(static_cast<double>(s.sql->statements - before),
                                                    benchmark::Counter::kAvgIterations);
}

void BM_ListGardens(benchmark::State& state) {
  auto in = std::make_shared<mae::ListGardensMae::In>();
  in->Request.Page = state.range(0);
  runAction(state, *actionsStorage().c.ListGardensMae, in, [](const auto& out) {
    return out.Response.Gardens.size() == 15 && out.Response.GardensPagination->Total == 10000;
  });
}

void BM_ShowGarden(benchmark::State& state) {
  auto in = std::make_shared<mae::ShowGardenMae::In>();
  in->Request.Id = "1";
  runAction(state, *actionsStorage().c.ShowGardenMae, in, [](const auto& out) {
    return out.Response.GardenTasks.size() == 25 &&
           out.Response.GardenTasksPagination->Total == 30 && out.Response.Events.size() == 30 &&
           out.Response.Plantations.size() == 3;
  });
}

BENCHMARK(BM_ListGardens)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowGarden)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
