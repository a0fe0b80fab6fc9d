#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "base/tempo/instant.hpp"
#include "base/tempo/layouts.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/stringer/entity_stringer.hpp"
#include "src/srv/presenters/column_spec.hpp"
#include "src/srv/presenters/kind_table.hpp"
#include "src/srv/stringers/stringers.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace presenters {

template <class>
inline constexpr bool kIsShared = false;
template <class R>
inline constexpr bool kIsShared<std::shared_ptr<R>> = true;

// The stringer of kind R among all kinds' stringers.
template <class R>
const stringer::EntityStringer<R>& StringerOf(const stringers::Stringers& all) {
  const stringer::EntityStringer<R>* found = nullptr;
  reflect::ForEachField<stringers::Stringers>([&](auto field) {
    using F = typename decltype(field)::Type;
    if constexpr (std::is_same_v<F, std::shared_ptr<stringer::EntityStringer<R>>>) {
      found = (all.*(field.Member)).get();
    }
  });
  return *found;
}

// The drawing of one value as the lists and the detail pages show it. Lists and detail pages
// draw dates, numbers, flags and relation links alike; detail pages put long texts and JSON
// behind a popup link and leave an absent relation out.
struct Cells {
  const kit::Kit& Kit;
  const urlers::AppUrler& Urler;
  const stringers::Stringers& Stringers;

  goc::HTML Text(std::string text) const {
    return Kit.Atoms.Cells.TextCell->TextCell(std::move(text));
  }
  // 25/12/2024 09:05 in the zone the value carries; unset shows 01/01/0001 00:00.
  goc::HTML Date(const tempo::Instant& t) const { return Text(tempo::FormatDisplay(t)); }

  // A link to the related entity's page showing its name; an absent one gives an empty link
  // to the page without id.
  template <class R>
  goc::HTML Relation(const std::shared_ptr<R>& related) const {
    std::string id = related ? related->Id : std::string();
    std::string url = (Urler.*KindTable<R>::kShow)(id, {});
    return Kit.Atoms.Cells.RelationCell->RelationCell(
        id, StringerOf<R>(Stringers).MustToString(related), std::move(url));
  }

  template <class E, class M>
  goc::HTML List(const E& e, const ColumnSpec<E, M>& col) const {
    const M& v = e.*(col.Member);
    if (col.Look == Shape::Wip) return Text("WIP");
    if constexpr (kIsShared<M>) {
      return Relation(v);
    } else if constexpr (std::is_same_v<M, tempo::Instant>) {
      return Date(v);
    } else if constexpr (std::is_same_v<M, bool>) {
      return Kit.Atoms.Cells.BooleanCell->BooleanCell(v);
    } else if constexpr (std::is_same_v<M, double>) {
      return Kit.Atoms.Cells.DecimalCell->DecimalCell(v);
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
      return Kit.Atoms.Cells.IntegerCell->IntegerCell(v);
    } else if constexpr (std::is_same_v<M, std::string>) {
      return Text(v);
    } else {
      // Only columns that are not shown yet have a type no cell draws.
      return Text("WIP");
    }
  }

  template <class E, class M>
  goc::HTML Detail(const E& e, const ColumnSpec<E, M>& col) const {
    const M& v = e.*(col.Member);
    if constexpr (kIsShared<M>) {
      if (!v) return goc::HTML{};
    } else if constexpr (std::is_same_v<M, std::string>) {
      if (col.Look == Shape::LongText) return Kit.Atoms.Cells.RichTextCell->RichTextCell(v);
      if (col.Look == Shape::Json) return Kit.Atoms.Cells.JsonCell->JsonCell(v);
    }
    return List(e, col);
  }
};

}  // namespace presenters
