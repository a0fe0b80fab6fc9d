#include "ornavo/kit.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/pfr/core.hpp>

namespace ornavo {

namespace {

template <class Slot>
struct PartSlot : std::false_type {};
template <class T>
struct PartSlot<std::shared_ptr<const T>> : std::true_type {
  using Part = T;
};

template <class Slot>
constexpr bool IsPartSlot = PartSlot<std::remove_cvref_t<Slot>>::value;

// Calls f with every part slot of the kit (a std::shared_ptr<const T>), however deep its group.
template <class Group, class F>
void forEachSlot(Group& group, F& f) {
  boost::pfr::for_each_field(group, [&](auto& field) {
    if constexpr (IsPartSlot<decltype(field)>) {
      f(field);
    } else {
      forEachSlot(field, f);
    }
  });
}

// How many slots of a kit group hold a part of type T.
template <class T, class Group>
constexpr std::size_t slotsHolding() {
  if constexpr (IsPartSlot<Group>) {
    return std::is_same_v<Group, std::shared_ptr<const T>> ? 1 : 0;
  } else {
    return []<std::size_t... I>(std::index_sequence<I...>) {
      return (std::size_t{0} + ... + slotsHolding<T, boost::pfr::tuple_element_t<I, Group>>());
    }(std::make_index_sequence<boost::pfr::tuple_size_v<Group>>{});
  }
}

// The kit's part of type T: there is exactly one, so a component asking for a T needs no more
// than the type to find it.
template <class T>
std::shared_ptr<const T> partOf(const Kit& kit) {
  static_assert(slotsHolding<T, Kit>() == 1, "a part a component uses fills one slot of the kit");
  std::shared_ptr<const T> found;
  auto take = [&](const auto& slot) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(slot)>, std::shared_ptr<const T>>) {
      found = slot;
    }
  };
  forEachSlot(kit, take);
  return found;
}

// Gives a component the parts it uses: each field named in the list below receives the kit's
// part of the field's type. A component that asks for a part under a new name adds it here.
#define ORNAVO_WIRE_(name)                                                 \
  if constexpr (requires { part.name; }) {                                 \
    part.name = partOf<typename PartSlot<decltype(part.name)>::Part>(kit); \
  }

template <class T>
void wire(T& part, const Kit& kit) {
  ORNAVO_WIRE_(Component)
  ORNAVO_WIRE_(Icon)
  ORNAVO_WIRE_(Button)
  ORNAVO_WIRE_(ButtonAlp)
  ORNAVO_WIRE_(Resource)
  ORNAVO_WIRE_(Link)
  ORNAVO_WIRE_(Header)
  ORNAVO_WIRE_(Dropdown)
  ORNAVO_WIRE_(Pagination)
  ORNAVO_WIRE_(TextInput)
  ORNAVO_WIRE_(BooleanInput)
  ORNAVO_WIRE_(IntegerInput)
  ORNAVO_WIRE_(SelectInput)
  ORNAVO_WIRE_(SelectInputAlp)
  ORNAVO_WIRE_(DuoCardBody)
  ORNAVO_WIRE_(Table)
  ORNAVO_WIRE_(Navbar)
}

#undef ORNAVO_WIRE_

}  // namespace

Kit New(components::ComponentData data) {
  Kit kit;
  // Every part is made first, then wired: the kit holds its parts as const, so the wiring goes
  // through the handles kept while making them.
  std::vector<std::function<void()>> wirings;
  auto make = [&](auto& slot) {
    using Part = typename PartSlot<std::remove_cvref_t<decltype(slot)>>::Part;
    if constexpr (std::is_same_v<Part, components::Component>) {
      slot = std::make_shared<const Part>(Part{data});
    } else {
      auto made = std::make_shared<Part>();
      slot = made;
      wirings.emplace_back([made, &kit] { wire(*made, kit); });
    }
  };
  forEachSlot(kit, make);
  for (const auto& wiring : wirings) wiring();
  return kit;
}

}  // namespace ornavo
