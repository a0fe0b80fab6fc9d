// Builds and renders a list-page-sized tree: a table of 100 rows by 8 columns with attributes.
#include <benchmark/benchmark.h>

#include "ornavo/components/component.hpp"
#include "bench/render_loop.hpp"
#include "ornavo/goc/render.hpp"

namespace {

goc::HTML buildPage(const components::Component& c) {
  std::vector<goc::HTML> rows;
  rows.reserve(100);
  for (int r = 0; r < 100; ++r) {
    std::vector<goc::HTML> cells;
    cells.reserve(8);
    for (int col = 0; col < 8; ++col) {
      cells.push_back(c.Cas("td", {{"class", "px-3 py-2 text-sm text-gray-700"},
                                   {"x-show", "visible('col" + std::to_string(col) + "')"}},
                            {c.Cas("a", {{"href", "/app/show-garden?id=" + std::to_string(r)},
                                         {"class", "hover:underline"}},
                                   {c.Ccv("span", "truncate", {"Garden & row " + std::to_string(r)}),
                                    c.Dc("h-4 w-4"), c.C("br")})}));
    }
    rows.push_back(c.Cas("tr", {{"class", "border-b"}, {"data-id", std::to_string(r)}},
                         std::move(cells)));
  }
  return goc::H("html", goc::Attr{{"lang", "en"}},
                c.Ds({c.Ccs("table", "min-w-full", {c.Cs("tbody", std::move(rows))})}));
}

void BM_BuildTree(benchmark::State& state) {
  components::Component c;
  for (auto _ : state) benchmark::DoNotOptimize(buildPage(c));
}
BENCHMARK(BM_BuildTree);

void BM_RenderTree(benchmark::State& state) {
  components::Component c;
  goc::HTML page = buildPage(c);
  RenderLoop(state, page);
}
BENCHMARK(BM_RenderTree);

}  // namespace

BENCHMARK_MAIN();
