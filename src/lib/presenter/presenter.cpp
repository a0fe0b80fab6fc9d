#include "src/lib/presenter/presenter.hpp"

namespace presenter {

std::vector<Column> Presenter::FilteredColumns(const std::vector<Column>& columns,
                                               std::string_view filter) const {
  const bool main = filter == "main";
  const bool sub = filter == "sub";
  std::vector<Column> kept;
  kept.reserve(columns.size());
  for (const Column& c : columns) {
    if ((main && !c.Main) || (sub && !c.Sub)) continue;
    kept.push_back(c);
  }
  return kept;
}

}  // namespace presenter
