#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/fault/raised.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/page_frame/page_layout.hpp"
#include "src/lib/reflect/demangle.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/type_name.hpp"
#include "src/lib/router/root_router.hpp"

namespace container {

// Finds what the container holds under a field name (a service reference, an interface value
// or a kit part); an empty value when the name names nothing.
using Lookup = std::function<std::any(std::string_view)>;

template <typename F>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};

// Framework interfaces that application services implement. A service that implements one is
// handed out through it, so the framework never names an application type; a field of the
// service's own type still gets it back (see Assign).
template <typename... I>
struct InterfaceList {};
using HandedInterfaces =
    InterfaceList<router::Mountable, page_frame::BareFrame, page_frame::PageLayout>;

// The service as the container hands it out: through its first framework interface, if any.
template <typename S, typename I, typename... Rest>
std::any HandedThrough(const std::shared_ptr<S>& service, InterfaceList<I, Rest...>) {
  if constexpr (std::is_base_of_v<I, S>) {
    return std::shared_ptr<I>(service);
  } else {
    return HandedThrough(service, InterfaceList<Rest...>{});
  }
}
template <typename S>
std::any HandedThrough(const std::shared_ptr<S>& service, InterfaceList<>) {
  return service;
}
template <typename S>
std::any HandedOut(const std::shared_ptr<S>& service) {
  return HandedThrough(service, HandedInterfaces{});
}

// A service handed out through an interface, back as its own type E; none when found holds
// no such service.
template <typename E, typename... I>
std::shared_ptr<E> HandedBack(const std::any& found, InterfaceList<I...>) {
  std::shared_ptr<E> back;
  auto attempt = [&]<typename J>() {
    if constexpr (std::is_base_of_v<J, E>) {
      if (const auto* through = std::any_cast<std::shared_ptr<J>>(&found); through && !back) {
        back = std::dynamic_pointer_cast<E>(*through);
      }
    }
  };
  (attempt.template operator()<I>(), ...);
  return back;
}

// A reference to a concrete record that names its fields (an interface reference names no
// record to make; a handle without a field list, such as the kit's, is only ever found).
template <typename F>
constexpr bool IsPrivateRecord() {
  if constexpr (IsShared<F>::value) {
    using Element = typename IsShared<F>::Element;
    return !std::is_abstract_v<Element> && reflect::HasFieldList<Element>;
  } else {
    return false;
  }
}

// The kind of a field in words, for wiring failures.
template <typename F>
std::string KindName() {
  if constexpr (IsShared<F>::value) {
    return std::is_abstract_v<typename IsShared<F>::Element> ? "interface" : "ptr";
  } else if constexpr (std::is_same_v<F, std::string>) {
    return "string";
  } else if constexpr (std::is_same_v<F, bool>) {
    return "bool";
  } else if constexpr (std::is_arithmetic_v<F>) {
    return std::is_floating_point_v<F> ? "float" : "int";
  } else if constexpr (requires { typename F::key_type; }) {
    return "map";
  } else if constexpr (requires { typename F::value_type; }) {
    return "slice";
  } else {
    return "struct";
  }
}

// Stores what the lookup found in the field; a value of another type cannot be assigned.
template <typename F>
void Assign(F& field, const std::any& found, std::string_view owner, std::string_view name) {
  const F* value = nullptr;
  if constexpr (std::is_copy_assignable_v<F>) value = std::any_cast<F>(&found);
  if constexpr (IsShared<F>::value) {
    if (value == nullptr) {
      if (auto back = HandedBack<typename IsShared<F>::Element>(found, HandedInterfaces{})) {
        field = std::move(back);
        return;
      }
    }
  }
  if (value == nullptr) {
    lib::Panic("Cannot assign a value of type " + reflect::DemangledName(found.type()) + " to " +
               std::string(owner) + "." + std::string(name) + " of type " +
               std::string(reflect::TypeName<F>()));
  }
  if constexpr (std::is_copy_assignable_v<F>) field = *value;
}

template <typename T>
void CheckFieldList() {
  static_assert(reflect::FieldListIsComplete<T>(),
                "TAVORO_FIELDS must name every field of the record, in declaration order");
}

// Gives a reference field a fresh record of its own, one level deep: each of its fields must
// name something the container holds.
template <typename F>
void LocalInjection(const Lookup& lookup, F& field) {
  if constexpr (!IsShared<F>::value) {
    lib::Panic("Invalid local injection");
  } else {
    using Record = typename IsShared<F>::Element;
    CheckFieldList<Record>();
    if (field) throw fault::Raised(std::string("Invalid local injection"));
    auto instance = std::make_shared<Record>();
    reflect::ForEachField<Record>([&](auto m) {
      using G = typename decltype(m)::Type;
      if (m.Name == "Data") return;
      if constexpr (!IsShared<G>::value) {
        lib::Panic(
            "Only fields that are pointer or interface are allowed here. Field "
            "name/type: " +
            std::string(m.Name) + "/" + KindName<G>());
      } else {
        std::any found = lookup(m.Name);
        if (!found.has_value()) {
          lib::Panic("Cannot find the service '" + std::string(m.Name) +
                     "' asked to locally inject '" + std::string(reflect::TypeName<F>()) +
                     "' from container");
        }
        Assign((*instance).*(m.Member), found, reflect::TypeName<Record>(), m.Name);
      }
    });
    field = std::move(instance);
  }
}

// Fills one field of type F of a service (owner) from the container by its name: what the
// container holds under the name, else for a reference a private instance; anything else
// unknown stops start-up. A container list declares the instances for its services' types
// extern and compiles them beside its wiring, so a record with many such fields (a router and
// its routes) does not compile the private-instance path of every one of them again.
template <typename F>
struct FieldWiring {
  static void Inject(const Lookup& lookup, F& field, std::string_view owner,
                     std::string_view name);
};

template <typename F>
void FieldWiring<F>::Inject(const Lookup& lookup, F& field, std::string_view owner,
                            std::string_view name) {
  std::any found = lookup(name);
  if (found.has_value()) {
    Assign(field, found, owner, name);
    return;
  }
  if constexpr (IsPrivateRecord<F>()) {
    LocalInjection(lookup, field);
  } else {
    lib::Panic("Service " + std::string(owner) + "." + std::string(name) + " cannot be injected");
  }
}

// Fills every field of one service from the container by field name; `Data` is left alone.
template <typename T>
void InjectServicesIntoService(const Lookup& lookup, T& service) {
  CheckFieldList<T>();
  reflect::ForEachField<T>([&](auto m) {
    using G = typename decltype(m)::Type;
    if (m.Name == "Data") return;
    FieldWiring<G>::Inject(lookup, service.*(m.Member), reflect::TypeName<T>(), m.Name);
  });
}

// Drops every wired reference of a service, so services that refer to each other are freed.
template <typename T>
void ClearServiceFields(T& service) {
  reflect::ForEachField<T>([&](auto m) {
    using G = typename decltype(m)::Type;
    if constexpr (std::is_move_assignable_v<G>) {
      if (m.Name != "Data") service.*(m.Member) = G{};
    }
  });
}

}  // namespace container
