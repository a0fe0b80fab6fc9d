// A full list page's data table: 100 rows by 8 data columns (plus the checkbox and actions
// columns), filters of every widget, active filters, page links and the column choice.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ornavo/kit.hpp"
#include "ornavo/components/organisms/tables/table_mod.hpp"
#include "bench/render_loop.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::organisms::tables::Column;
using components::organisms::tables::TableMod;

struct Row : dat::Entity {
  explicit Row(int n) : id(std::to_string(n)) {
    for (int c = 0; c < 8; ++c) values.push_back("Garden & bed " + id + "/" + std::to_string(c));
  }
  std::string GetId() const override { return id; }
  std::string id;
  std::vector<std::string> values;
};

struct Fixture {
  ornavo::Kit kit = ornavo::New();
  std::vector<std::shared_ptr<Column>> columns;
  std::vector<std::shared_ptr<const dat::Entity>> items;
  std::vector<std::shared_ptr<dat::Filter>> filters;
  std::shared_ptr<dat::Pagination> pagination = std::make_shared<dat::Pagination>();

  Fixture() {
    const auto& table = *kit.Organisms.Tables.Table;
    std::vector<std::shared_ptr<Column>> data;
    for (int c = 0; c < 8; ++c)
      data.push_back(std::make_shared<Column>(Column{.Key = "field_" + std::to_string(c),
                                                     .Label = "Field " + std::to_string(c),
                                                     .Kind = "data",
                                                     .Hidden = c == 7}));
    columns = table.SetWidthsWithBestEffort(table.Columns(data));
    for (int r = 0; r < 100; ++r) items.push_back(std::make_shared<Row>(r));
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
      const auto& row = static_cast<const Row&>(item);
      const auto index = static_cast<std::size_t>(column.Key.back() - '0');
      return cell.Ccv("td", "px-3 py-2 text-sm text-gray-700 truncate", {row.values[index]});
    };
    return table.H(mod);
  }
};

void BM_TableBuild(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.build());
}
BENCHMARK(BM_TableBuild);

void BM_TableRender(benchmark::State& state) {
  Fixture f;
  const goc::HTML page = f.build();
  RenderLoop(state, page);
}
BENCHMARK(BM_TableRender);

void BM_TableBuildAndRender(benchmark::State& state) {
  Fixture f;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string html = goc::RenderRoot(f.build());
    bytes = html.size();
    benchmark::DoNotOptimize(html);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_TableBuildAndRender);

}  // namespace

BENCHMARK_MAIN();
