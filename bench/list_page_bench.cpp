// The gardens list page as the server answers GET /app/list-gardens: the first page (15 rows) of
// 10,000 gardens read once by the list action as the container wires it, then the page view
// (layout included) built from that fixed output and rendered, in process. BM_ListPageBuild
// builds the tree, BM_ListPageRender renders one tree, BM_ListPageBuildAndRender does both;
// BM_ListPageMemcpy copies the page's bytes, the floor of any producer of them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/page_bench.hpp"
#include "bench/schema_file.hpp"
#include "ornavo/goc/render.hpp"
#include "src/app/container/container.hpp"

namespace {

std::string makeListPageFile() {
  std::string path;
  sqlite3* db = schema_file::Create("tavoro_list_page_bench", path);
  schema_file::Exec(db, "BEGIN");
  schema_file::Rows(db, "INSERT INTO gardens(name, picture) VALUES (printf('Garden %05d', ?1), '')",
                    10000);
  schema_file::Exec(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

// The container and the list action's output for the first page, made once.
struct ListPage {
  std::string path = makeListPageFile();
  container::Container c;
  std::shared_ptr<mae::ListGardensMae::Out> out;

  ListPage() {
    c.Sql = std::make_shared<schema_file::FileSql>(path);
    c.BuildContainer("bench");
    auto in = std::make_shared<mae::ListGardensMae::In>();
    in->Request.Page = 1;
    in->Context.Location = "/app/list-gardens";
    auto [o, err] = c.ListGardensMae->Act(ctx::Background(), in);
    if (err || o->Response.Gardens.size() != 15) {
      std::fprintf(stderr, "list action failed\n");
      std::exit(1);
    }
    out = o;
    out->Ctx = &ctx::Background();
  }
  ~ListPage() { std::filesystem::remove(path); }

  goc::HTML build() const { return c.ListGardensView->H(*out); }
};

ListPage& listPage() {
  static ListPage p;
  return p;
}

void BM_ListPageBuild(benchmark::State& state) {
  const ListPage& p = listPage();
  for (auto _ : state) benchmark::DoNotOptimize(p.build());
  state.SetLabel("us per page build");
}
BENCHMARK(BM_ListPageBuild)->Unit(benchmark::kMicrosecond);

void BM_ListPageRender(benchmark::State& state) {
  const goc::HTML page = listPage().build();
  page_bench::renderLoop(state, page);
}
BENCHMARK(BM_ListPageRender)->Unit(benchmark::kMicrosecond);

void BM_ListPageBuildAndRender(benchmark::State& state) {
  const ListPage& p = listPage();
  page_bench::bytesLoop(state, [&] { return goc::RenderRoot(p.build()); });
}
BENCHMARK(BM_ListPageBuildAndRender)->Unit(benchmark::kMicrosecond);

void BM_ListPageMemcpy(benchmark::State& state) {
  page_bench::memcpyLoop(state, goc::RenderRoot(listPage().build()));
}
BENCHMARK(BM_ListPageMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return page_bench::run(argc, argv,
                         {{"BM_ListPageBuildAndRender", "BM_ListPageMemcpy"},
                          {"BM_ListPageBuild", "BM_ListPageRender"}});
}
