#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/lower_case.hpp"
#include "src/lib/searcher/search_value.hpp"
#include "src/lib/searcher/searcher.hpp"
#include "src/lib/stringer/entity_stringer.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/presenters/entity_presenter.hpp"
#include "src/srv/presenters/kind_table.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace searchers {

// The search source of kind E: one index row per entity, and the drawing of one hit.
template <class E>
struct EntitySearcher {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<fetcher::EntityFetcher<E>> Fetcher;
  std::shared_ptr<presenters::EntityPresenter<E>> Presenter;
  std::shared_ptr<stringer::EntityStringer<E>> Stringer;
  std::shared_ptr<searcher::Searcher> Searcher;  // held, not used

  // Every entity of the kind, in the order its reads give them; database failures are raised.
  std::vector<searcher::SearchValue> SearchValues(const ctx::Context& c) const {
    const auto all = Fetcher->MustFindAll(c);
    std::vector<searcher::SearchValue> rows;
    rows.reserve(all.size());
    for (const auto& e : all) {
      searcher::SearchValue& row = rows.emplace_back();
      row.Id = std::string(E::kWords.Snake) + "_" + e->Id;
      row.Text = searcher::LowerCase(Stringer->ToString(e));
      row.ModelId = e->Id;
      row.Model = std::string(E::kWords.Snake);
      row.Url = ((*AppUrler).*presenters::KindTable<E>::kShow)(e->Id, {});
    }
    return rows;
  }

  // Reads the entity again; raises "Must have" when it is gone since the index was built.
  goc::HTML GetSearchItem(const ctx::Context& c, const searcher::SearchValue& value) const {
    return Presenter->Search(c, value, Fetcher->ShallFindOneById(c, value.ModelId));
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"AppUrler", &Self::AppUrler},
                      reflect::Field{table::RoleName<E, "Fetcher">::Value, &Self::Fetcher},
                      reflect::Field{table::RoleName<E, "Presenter">::Value, &Self::Presenter},
                      reflect::Field{table::RoleName<E, "Stringer">::Value, &Self::Stringer},
                      reflect::Field{"Searcher", &Self::Searcher}};
  }
};

}  // namespace searchers
