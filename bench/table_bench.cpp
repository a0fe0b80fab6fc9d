// A full list page's data table: 100 rows by 8 data columns (plus the checkbox and actions
// columns), filters of every widget, active filters, page links and the column choice; built
// through the kit and rendered, against a hand-written generator of the same bytes and a copy.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/page_bench.hpp"
#include "ornavo/components/organisms/tables/table_mod.hpp"
#include "ornavo/goc/render.hpp"
#include "ornavo/kit.hpp"

namespace {

using components::organisms::tables::Column;
using components::organisms::tables::TableMod;

// Every value holds "&", so both the kit and the hand-written generator must escape it. For row 3,
// column 0 the value is "Garden & bed 3/0".
struct Row : dat::Entity {
  explicit Row(int n) : id(std::to_string(n)) {
    for (int c = 0; c < 8; ++c) values.push_back("Garden & bed " + id + "/" + std::to_string(c));
  }
  std::string GetId() const override { return id; }
  std::string id;
  std::vector<std::string> values;
};

// Inputs are built once in the constructor. build() assembles a new TableMod from them on each
// call, so the build benchmarks time only the kit.
struct Fixture {
  ornavo::Kit kit = ornavo::New();
  std::vector<std::shared_ptr<Column>> columns;
  std::vector<std::shared_ptr<const dat::Entity>> items;
  std::vector<std::shared_ptr<dat::Filter>> filters;
  std::shared_ptr<dat::Pagination> pagination = std::make_shared<dat::Pagination>();

  Fixture() {
    const auto& table = *kit.Organisms.Tables.Table;
    std::vector<std::shared_ptr<Column>> data;
    // Columns field_0 to field_7; only field_7 is hidden.
    for (int c = 0; c < 8; ++c)
      data.push_back(std::make_shared<Column>(Column{.Key = "field_" + std::to_string(c),
                                                     .Label = "Field " + std::to_string(c),
                                                     .Kind = "data",
                                                     .Hidden = c == 7}));
    // The kit's column list is passed through its width step before use. RowCell below expects
    // this list to include an "_actions" column.
    columns = table.SetWidthsWithBestEffort(table.Columns(data));
    for (int r = 0; r < 100; ++r) items.push_back(std::make_shared<Row>(r));
    // Six filters, field_0 to field_5, whose "eq" widget cycles string, integer, boolean. field_0
    // and field_3 (f % 3 == 0) also get a "contains" operation.
    const char* widgets[] = {"string", "integer", "boolean"};
    for (int f = 0; f < 6; ++f) {
      auto filter = std::make_shared<dat::Filter>(
          dat::Filter{.Name = "field_" + std::to_string(f), .Text = "Field " + std::to_string(f)});
      filter->Operations.push_back(std::make_shared<dat::FilterOperation>(
          dat::FilterOperation{.Name = "eq", .Text = "Equals", .Widget = widgets[f % 3]}));
      if (f % 3 == 0)
        filter->Operations.push_back(std::make_shared<dat::FilterOperation>(
            dat::FilterOperation{.Name = "contains", .Text = "Contains", .Widget = "string"}));
      filters.push_back(std::move(filter));
    }
    *pagination = dat::Pagination{.ItemsCount = 1234, .PerPage = 100, .CurrentPage = 5};
    // One active filter for each widget kind, on field_0 to field_2, matching the operations
    // defined above.
    pagination->ActiveFilters = {std::make_shared<dat::ActiveFilter>(dat::ActiveFilter{
                                     "ContainsStringValueFilter", "field_0", "contains", "rose"}),
                                 std::make_shared<dat::ActiveFilter>(dat::ActiveFilter{
                                     "ExactIntegerValueFilter", "field_1", "eq", "12"}),
                                 std::make_shared<dat::ActiveFilter>(dat::ActiveFilter{
                                     "ExactBooleanValueFilter", "field_2", "eq", "true"})};
  }

  goc::HTML build() const {
    const auto& table = *kit.Organisms.Tables.Table;
    const auto& cell = *kit.Component;
    TableMod mod;
    mod.TableId = "gardens";
    mod.Columns = columns;
    mod.Items = items;
    mod.Pagination = pagination;
    mod.BaseUrl = "/app/list-gardens?page=5&filters[fields][field_0][contains]=rose";
    mod.AllowedFilters = filters;
    mod.RowCell = [&cell](const dat::Entity& item, const Column& column) {
      if (column.Key == "_actions") return cell.Cc("td", "px-3 text-right");
      // Every item in items is a Row, so this downcast holds.
      const auto& row = static_cast<const Row&>(item);
      // The column index is read from the key's last character: "field_3" gives 3. This works only
      // while there are at most ten data columns.
      const auto index = static_cast<std::size_t>(column.Key.back() - '0');
      return cell.Ccv("td", "px-3 py-2 text-sm text-gray-700 truncate", {row.values[index]});
    };
    return table.H(mod);
  }
};

// The rows written by hand. The frame around them (filters, header, footer and page links) is
// the same on every request of this page, so a hand-written generator holds it as two constant
// blocks; they are cut once from a reference rendering.
struct HandWritten {
  std::string before;
  std::string after;

  // The reference is cut at the first row's opening tag and after the last "</tr>". rfind returns
  // where that tag begins, and + 5 steps over its five characters. If the frame after the rows
  // ever held a "</tr>", after would be cut wrongly; the check in main would then fail.
  explicit HandWritten(const std::string& reference) {
    const std::string firstRow = "<tr class='bg-white hover:bg-gray-50' role='row'>";
    const std::size_t rows = reference.find(firstRow);
    const std::size_t end = reference.rfind("</tr>") + 5;
    before = reference.substr(0, rows);
    after = reference.substr(end);
  }

  std::string operator()(const Fixture& f) const {
    std::string out;
    // A size estimate, so the appends do not reallocate as the string grows.
    out.reserve(104 * 1024);
    out += before;
    for (const auto& entity : f.items) {
      const auto& row = static_cast<const Row&>(*entity);
      out += "<tr class='bg-white hover:bg-gray-50' role='row'><td class='px-3' role='cell'><input "
             "class='h-4 w-4 rounded border-scale-3 text-selection' data-id='";
      // Escaped the same way the kit escapes, so the bytes match the reference exactly.
      goc::escapeInto(out, row.id);
      // This constant text must match the kit's checkbox cell byte for byte, or requireSame in
      // main fails.
      out += "' data-table-id='gardens' data-table-type='checkbox_id' name='id_1' role='checkbox' "
             "type='checkbox' value='true' /></td>";
      // c + 1 < size writes values 0 to 6, leaving out field_7, which is hidden and not drawn.
      for (std::size_t c = 0; c + 1 < row.values.size(); ++c) {
        out += "<td class='px-3 py-2 text-sm text-gray-700 truncate'>";
        goc::escapeInto(out, row.values[c]);
        out += "</td>";
      }
      // The empty actions cell that RowCell produces for "_actions".
      out += "<td class='px-3 text-right'></td></tr>";
    }
    out += after;
    return out;
  }
};

// Times only building the tree of elements, without rendering it.
void BM_TableBuild(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.build());
}
BENCHMARK(BM_TableBuild);

// The tree is built once, outside the timing; only rendering is measured.
void BM_TableRender(benchmark::State& state) {
  Fixture f;
  const goc::HTML page = f.build();
  page_bench::renderLoop(state, page);
}
BENCHMARK(BM_TableRender);

void BM_TableBuildAndRender(benchmark::State& state) {
  Fixture f;
  page_bench::bytesLoop(state, [&] { return goc::RenderRoot(f.build()); });
}
BENCHMARK(BM_TableBuildAndRender);

// The reference is rendered and cut once, outside the loop. Each iteration only writes the rows
// and joins the two fixed blocks.
void BM_TableHandWritten(benchmark::State& state) {
  Fixture f;
  const HandWritten hand(goc::RenderRoot(f.build()));
  page_bench::bytesLoop(state, [&] { return hand(f); });
}
BENCHMARK(BM_TableHandWritten);

// Copying the finished bytes gives a lower bound for the generators to compare against.
void BM_TableMemcpy(benchmark::State& state) {
  Fixture f;
  page_bench::memcpyLoop(state, goc::RenderRoot(f.build()));
}
BENCHMARK(BM_TableMemcpy);

}  // namespace

int main(int argc, char** argv) {
  {
    // Before any benchmark runs, the hand-written output is checked against the kit's rendering.
    // Without this, the comparisons below could compare pages that differ.
    Fixture f;
    const std::string rendered = goc::RenderRoot(f.build());
    page_bench::requireSame("table page", rendered, HandWritten(rendered)(f));
  }
  // Each pair names two benchmarks to compare.
  return page_bench::run(argc, argv,
                         {{"BM_TableRender", "BM_TableHandWritten"},
                          {"BM_TableBuildAndRender", "BM_TableHandWritten"},
                          {"BM_TableRender", "BM_TableMemcpy"},
                          {"BM_TableHandWritten", "BM_TableMemcpy"}});
}
