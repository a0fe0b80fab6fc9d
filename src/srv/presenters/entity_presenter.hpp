#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/filter/filters.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/presenter/presenter.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/search_value.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/srv/presenters/cells.hpp"
#include "src/srv/presenters/kind_table.hpp"
#include "src/srv/stringers/stringers.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace presenters {

// The list presenter of kind E: the columns of its lists, the cell of each column, the filters
// its lists allow and the drawing of its search hits, all from the kind's table.
template <class E>
struct EntityPresenter {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<presenter::Presenter> Presenter;
  std::shared_ptr<stringers::Stringers> Stringers;
  // Private instances of the presenter's own (the container makes one per presenter).
  std::shared_ptr<illustrers::SearchIllustrer<E>> SearchIllustrer;
  std::shared_ptr<illustrers::PrimaryColumnIllustrer<E>> PrimaryColumnIllustrer;

  // New records on every call: "main" and "sub" keep the columns of those lists, any other
  // filter keeps all.
  std::vector<presenter::Column> Columns(std::string_view filter) const {
    std::vector<presenter::Column> all;
    std::apply(
        [&](const auto&... col) {
          (all.push_back(presenter::Column{.Key = std::string(col.Key),
                                           .Label = std::string(col.Label),
                                           .Kind = "data",
                                           .Hidden = false,
                                           .Main = col.Main,
                                           .Sub = col.Main}),
           ...);
        },
        KindTable<E>::kColumns);
    return Presenter->FilteredColumns(all, filter);
  }

  // The cell of the column keyed exactly key; the table's empty cell for an unknown key.
  goc::HTML ColumnByKey(std::string_view key, const E& entity) const {
    goc::HTML cell;
    const bool known =
        WithColumn<E>(key, [&](const auto& col) { cell = cells().List(entity, col); });
    // Not a conditional expression: its result would be a copy of the whole cell.
    if (!known) return Kit->Organisms.Tables.Table->EmptyCellRow();
    return cell;
  }

  filter::Filters Filters(const ctx::Context&) const {
    filter::Filters out;
    for (const FilterSpec& f : KindTable<E>::kFilters) {
      std::string key(f.Key);
      switch (f.Kind) {
        case FilterKind::Id:
          out.AddIdFilter(std::move(key));
          break;
        case FilterKind::String:
          out.AddStringFilter(std::move(key));
          break;
        case FilterKind::RelationId:
          out.AddRelationIdFilter(std::move(key));
          break;
        case FilterKind::Integer:
          out.AddIntegerFilter(std::move(key));
          break;
        case FilterKind::Boolean:
          out.AddBooleanFilter(std::move(key));
          break;
      }
    }
    return out;
  }

  goc::HTML Search(const ctx::Context& c, const searcher::SearchValue& value,
                   std::shared_ptr<E> entity) const {
    return SearchIllustrer->Act(c, illustrers::SearchIllustrerMod<E>{
                                       .Ctx = &c, .Entity = std::move(entity), .Value = &value});
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{
        reflect::Field{"AppUrler", &Self::AppUrler},
        reflect::Field{"Kit", &Self::Kit},
        reflect::Field{"Presenter", &Self::Presenter},
        reflect::Field{"Stringers", &Self::Stringers},
        reflect::Field{table::RoleName<E, "SearchIllustrer">::Value, &Self::SearchIllustrer},
        reflect::Field{table::RoleName<E, "PrimaryColumnIllustrer">::Value,
                       &Self::PrimaryColumnIllustrer}};
  }

 private:
  Cells cells() const { return Cells{*Kit, *AppUrler, *Stringers}; }
};

}  // namespace presenters
