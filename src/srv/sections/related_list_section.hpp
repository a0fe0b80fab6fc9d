#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/presenters/entity_presenter.hpp"
#include "src/srv/sections/member_types.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// A compact table inside a detail page: the first rows of the kind that points to the shown
// entity through ForeignKey (the member Rows of the detail response), with a link to the
// creation page that pre-sets the key and one to the full list narrowed to the shown entity.
template <auto Rows, auto Pagination, table::Literal ForeignKey>
struct RelatedListSection {
  using E = RowType<Rows>;

  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<presenters::EntityPresenter<E>> Presenter;
  std::shared_ptr<kit::Kit> Kit;

  template <class Out>
  goc::HTML H(const Out& out) const {
    return Kit->Component->H("section", goc::Attr{{"class", ""}}, table(out));
  }

  // Defined in related_list_section_impl.hpp, compiled in the kinds' homes.
  template <class Out>
  goc::HTML table(const Out& out) const;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"AppUrler", &Self::AppUrler},
                      reflect::Field{table::RoleName<E, "Presenter">::Value, &Self::Presenter},
                      reflect::Field{"Kit", &Self::Kit}};
  }
};

}  // namespace sections
