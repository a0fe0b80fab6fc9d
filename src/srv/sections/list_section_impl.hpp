#pragma once

// The body of ListSection, included by the units that render it (the kinds' homes): every
// other unit sees its declaration only.
#include <string>

#include "src/lib/html_bridge/html_bridge.hpp"
#include "src/srv/sections/entity_table.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections {

template <auto Rows, auto Pagination>
template <class Out>
goc::HTML ListSection<Rows, Pagination>::table(const Out& out) const {
  const EntityTable<E> rows{*AppUrler, *Kit, *Presenter};
  const auto& pagination = *(out.Response.*Pagination);
  auto mod = rows.Mod(out.Response.*Rows, columns(out.Response.List.Columns), pagination);
  mod.BaseUrl = out.In->Context.Location;
  mod.AllowedFilters = html_bridge::AllowedFilters(pagination.Modulation);
  return Kit->Organisms.Tables.Table->H(mod);
}

}  // namespace sections
