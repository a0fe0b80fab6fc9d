#pragma once

// The body of RelatedListSection, included by the units that render it (the kinds' homes):
// every other unit sees its declaration only.
#include <string>

#include "src/srv/sections/entity_table.hpp"
#include "src/srv/sections/kind_pages.hpp"
#include "src/srv/sections/related_list_section.hpp"

namespace sections {

template <auto Rows, auto Pagination, table::Literal ForeignKey>
template <class Out>
goc::HTML RelatedListSection<Rows, Pagination, ForeignKey>::table(const Out& out) const {
  const EntityTable<E> rows{*AppUrler, *Kit, *Presenter};
  const std::string& id = out.In->Request.Id;
  const std::string key(ForeignKey.View());
  auto mod = rows.Mod(out.Response.*Rows, Presenter->Columns("sub"), *(out.Response.*Pagination));
  mod.Title = std::string(KindPages<E>::kTitle);
  mod.NewEntityUrl = ((*AppUrler).*KindPages<E>::kNew)({{"form[" + key + "]", id}});
  mod.FullTableUrl = ((*AppUrler).*KindPages<E>::kList)({{"filters[fields][" + key + "][eq]", id}});
  // The detail page reads only the first rows, so its page links go to the full list,
  // which pages through the same rows.
  mod.BaseUrl = mod.FullTableUrl;
  return Kit->Organisms.Tables.Table->SubTable(mod);
}

}  // namespace sections
