#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "src/app/container/injection.hpp"

// The container's services come in lists, one per layer or subsystem (framework_services.hpp,
// domain_services.hpp, app_services.hpp). Each list is a record with one field per service and
// a ForEachService visitor; PartWiring below is its allocation, wiring, lookup and release,
// instantiated in the list's own .cpp so that a change to one list recompiles only its wiring.
namespace container {

// The allocation, wiring, lookup and release of one list. Each list's header declares its
// instantiation extern and its .cpp instantiates it, so the per-service work of a list is
// compiled once, in that list's own translation unit.
//
// A long per-role list is one such record per kind, and the list the record of all of them.
template <typename List>
struct PartWiring {
  using Part = List;
  static void Construct(Part& part);
  static void Inject(Part& part, const Lookup& lookup, const std::vector<std::string>& skip);
  static std::any ServiceByName(const Part& part, std::string_view name);
  // Drops every wired reference, so services that refer to each other are freed.
  static void Clear(Part& part);
};

// Defined out of the class, so that an extern instantiation is never inlined elsewhere.
template <typename List>
void PartWiring<List>::Construct(Part& part) {
  List::ForEachService(part, [](std::string_view, auto& service) {
    using S = typename std::decay_t<decltype(service)>::element_type;
    if (!service) service = std::make_shared<S>();
  });
}

template <typename List>
void PartWiring<List>::Inject(Part& part, const Lookup& lookup,
                              const std::vector<std::string>& skip) {
  List::ForEachService(part, [&](std::string_view name, auto& service) {
    using S = typename std::decay_t<decltype(service)>::element_type;
    if (!service) {
      lib::Panic("Nil pointer service at " + std::string(name) + " (" +
                 std::string(reflect::TypeName<S>()) + ")");
    }
    if (std::find(skip.begin(), skip.end(), reflect::ShortTypeName<S>()) != skip.end()) return;
    InjectServicesIntoService(lookup, *service);
  });
}

template <typename List>
std::any PartWiring<List>::ServiceByName(const Part& part, std::string_view name) {
  std::any found;
  List::ForEachService(part, [&](std::string_view field, const auto& service) {
    if (!found.has_value() && field == name) found = HandedOut(service);
  });
  return found;
}

template <typename List>
void PartWiring<List>::Clear(Part& part) {
  List::ForEachService(part, [](std::string_view, auto& service) {
    if (service) ClearServiceFields(*service);
  });
}

}  // namespace container
