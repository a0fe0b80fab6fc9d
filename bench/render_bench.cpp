// A list page: a table of 100 rows by 8 columns with attributes, built through the kit's
// helpers and rendered, against a hand-written generator of the same bytes and a plain copy.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/page_bench.hpp"
#include "ornavo/components/component.hpp"
#include "ornavo/goc/render.hpp"

namespace {

// 100 rows of 8 columns give 800 cells, each with a link, a span, a div and a br.
constexpr int kRows = 100;
constexpr int kColumns = 8;

goc::HTML buildPage(const components::Component& c) {
  std::vector<goc::HTML> rows;
  rows.reserve(kRows);
  for (int r = 0; r < kRows; ++r) {
    std::vector<goc::HTML> cells;
    cells.reserve(kColumns);
    for (int col = 0; col < kColumns; ++col) {
      // The x-show value holds single quotes, which the hand-written page writes as &#39; inside
      // its single-quoted attributes.
      cells.push_back(c.Cas("td", {{"class", "px-3 py-2 text-sm text-gray-700"},
                                   {"x-show", "visible('col" + std::to_string(col) + "')"}},
                            {c.Cas("a", {{"href", "/app/show-garden?id=" + std::to_string(r)},
                                         {"class", "hover:underline"}},
                                   {c.Ccv("span", "truncate", {"Garden & row " + std::to_string(r)}),
                                    c.Dc("h-4 w-4"), c.C("br")})}));
    }
    // The row's cells are moved in rather than copied.
    rows.push_back(c.Cas("tr", {{"class", "border-b"}, {"data-id", std::to_string(r)}},
                         std::move(cells)));
  }
  // Wraps the tbody in a table, a div and an html element with lang="en", matching the literal
  // prefix of the hand-written page.
  return goc::H("html", goc::Attr{{"lang", "en"}},
                c.Ds({c.Ccs("table", "min-w-full", {c.Cs("tbody", std::move(rows))})}));
}

// The same page written by hand: constant markup as literals, numbers and the one text that
// needs it escaped on the way.
std::string handWritten() {
  std::string out;
  // Reserves enough room for the page at the start, so the appends never reallocate.
  out.reserve(192 * 1024);
  out += "<html lang='en'><div><table class='min-w-full'><tbody>";
  for (int r = 0; r < kRows; ++r) {
    const std::string id = std::to_string(r);
    out += "<tr class='border-b' data-id='";
    out += id;
    out += "'>";
    for (int col = 0; col < kColumns; ++col) {
      out += "<td class='px-3 py-2 text-sm text-gray-700' x-show='visible(&#39;col";
      // This works only because kColumns is below 10: column 3 gives the character '3'.
      out += static_cast<char>('0' + col);
      out += "&#39;)'><a class='hover:underline' href='/app/show-garden?id=";
      out += id;
      out += "'><span class='truncate'>";
      // Only this text carries a character that must be escaped, and it goes through the
      // renderer's own escape function, so both versions escape it the same way.
      goc::escapeInto(out, "Garden & row " + id);
      // The br is written in the self-closing form.
      out += "</span><div class='h-4 w-4'></div><br /></a></td>";
    }
    out += "</tr>";
  }
  out += "</tbody></table></div></html>";
  return out;
}

void BM_ListBuild(benchmark::State& state) {
  components::Component c;
  for (auto _ : state) benchmark::DoNotOptimize(buildPage(c));
}
BENCHMARK(BM_ListBuild);

void BM_ListRender(benchmark::State& state) {
  components::Component c;
  const goc::HTML page = buildPage(c);
  page_bench::renderLoop(state, page);
}
BENCHMARK(BM_ListRender);

void BM_ListBuildAndRender(benchmark::State& state) {
  components::Component c;
  page_bench::bytesLoop(state, [&] { return goc::RenderRoot(buildPage(c)); });
}
BENCHMARK(BM_ListBuildAndRender);

void BM_ListHandWritten(benchmark::State& state) { page_bench::bytesLoop(state, handWritten); }
BENCHMARK(BM_ListHandWritten);

// The page's bytes are made once, outside the loop, so only the copy is timed.
void BM_ListMemcpy(benchmark::State& state) { page_bench::memcpyLoop(state, handWritten()); }
BENCHMARK(BM_ListMemcpy);

}  // namespace

int main(int argc, char** argv) {
  // Checked before any benchmark runs: if the two texts differ, requireSame prints where they
  // differ and exits, so no ratio is computed.
  page_bench::requireSame("list page", goc::RenderRoot(buildPage(components::Component{})),
                          handWritten());
  // Each ratio compares the kit's build or render with the hand-written generator, or a producer
  // with the plain copy that is the floor for these bytes.
  return page_bench::run(argc, argv,
                         {{"BM_ListRender", "BM_ListHandWritten"},
                          {"BM_ListBuildAndRender", "BM_ListHandWritten"},
                          {"BM_ListRender", "BM_ListMemcpy"},
                          {"BM_ListHandWritten", "BM_ListMemcpy"}});
}
