#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/presenters/entity_presenter.hpp"
#include "src/srv/sections/member_types.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The table of a list page: one page of the list action's rows (the member Rows of its
// response) with the filters in force and on offer, the column choice and the page links,
// which keep the request's own query (its URI is the base of every link).
template <auto Rows, auto Pagination>
struct ListSection {
  using E = RowType<Rows>;

  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<presenters::EntityPresenter<E>> Presenter;
  std::shared_ptr<kit::Kit> Kit;

  template <class Out>
  goc::HTML H(const Out& out) const {
    return Kit->Component->H("section", goc::Attr{{"class", ""}}, table(out));
  }

  // Defined in list_section_impl.hpp, compiled in the kinds' homes.
  template <class Out>
  goc::HTML table(const Out& out) const;

  static std::vector<presenter::Column> columns(
      const std::vector<std::shared_ptr<presenter::Column>>& listed) {
    std::vector<presenter::Column> out;
    out.reserve(listed.size());
    for (const auto& column : listed)
      if (column) out.push_back(*column);
    return out;
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"AppUrler", &Self::AppUrler},
                      reflect::Field{table::RoleName<E, "Presenter">::Value, &Self::Presenter},
                      reflect::Field{"Kit", &Self::Kit}};
  }
};

}  // namespace sections
