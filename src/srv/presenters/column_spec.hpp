#pragma once

#include <string_view>

namespace presenters {

// How a text column is drawn besides as plain text; the other value types draw by their type.
enum class Shape {
  Plain,
  LongText,  // behind an "Open text" link on detail pages
  Json,      // the stored JSON text, behind an "Open text" link on detail pages
  Wip,       // not shown yet: "WIP" whatever the entity holds
};

// One column of a kind: its key, its title, the member it shows, whether the entity's own list
// and the lists inside other pages show it.
template <class E, class M>
struct ColumnSpec {
  std::string_view Key;
  std::string_view Label;
  M E::*Member;
  bool Main = false;
  Shape Look = Shape::Plain;
};

inline constexpr bool kMain = true;

template <class E, class M>
constexpr ColumnSpec<E, M> Col(std::string_view key, std::string_view label, M E::*member,
                               bool main = false, Shape look = Shape::Plain) {
  return {key, label, member, main, look};
}

// The kinds of filter a list allows.
enum class FilterKind { Id, String, RelationId, Integer, Boolean };

struct FilterSpec {
  std::string_view Key;
  FilterKind Kind;
};

}  // namespace presenters
