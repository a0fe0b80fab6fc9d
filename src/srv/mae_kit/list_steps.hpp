#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/presenter/column.hpp"

// The reading step of the list operations.
namespace mae_kit {

// Rows per list page, whatever the kind.
inline constexpr std::int64_t kListPerPage = 15;

// One page of the kind, filtered as the list URL asks within the filters its presenter allows,
// with its "list" relations and the presenter's "main" columns as the user chose to show them.
// The pagination keeps the read's mod, so the table can tell the filters in force from those
// on offer. A failed read leaves the response untouched; unknown filter keys raise.
template <class In, class Out, class Fetcher, class Hydrator, class Presenter>
maestro::StepAnswer AddSetToResponse(const ctx::Context& c, In& in, Out& out,
                                     std::vector<std::shared_ptr<typename Fetcher::Entity>>& rows,
                                     std::shared_ptr<fetcher::FetcherPagination>& pagination,
                                     const Fetcher& fetcher, const Hydrator& hydrator,
                                     const Presenter& presenter, const maestro::Maestro& m) {
  auto mod = fetcher.Mod();
  mod.Page = in.Request.Page;  // the read makes a page below 1 the first
  mod.PerPage = kListPerPage;
  mod.AllowedFilters = presenter.Filters(c);
  mod.ConvertRawFilters(in.Request.Filters);
  auto [page, paged, err] = fetcher.FindPage(c, &mod);
  if (err) return {false, std::move(err)};
  // The page is worth showing without its relations: their cells then stay empty.
  (void)hydrator.ManyViaPreset(c, page, "list");
  rows = std::move(page);
  pagination = std::make_shared<fetcher::FetcherPagination>(std::move(paged));

  std::vector<std::shared_ptr<presenter::Column>> columns;
  for (auto& column : presenter.Columns("main")) {
    columns.push_back(std::make_shared<presenter::Column>(std::move(column)));
  }
  m.UpdateColumnsVisibility(columns, in.Request.Columns);
  out.Response.List.Columns = std::move(columns);
  return {true, nullptr};
}

}  // namespace mae_kit
