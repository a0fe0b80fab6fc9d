/*
 * Declares the container's part that holds one completer per kind plus the Completers service,
 * each a shared pointer field made from one list. The list expands into both the fields and the
 * visit calls, which keeps names and order together. The extern template lines make every includer
 * use the single instantiation of the part's and each field's wiring.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind completers of the container.
#include "src/srv/completers/completers.hpp"
#include "src/srv/completers/garden_completer.hpp"
#include "src/srv/completers/garden_task_completer.hpp"
#include "src/srv/completers/plant_completer.hpp"
#include "src/srv/completers/plant_task_completer.hpp"
#include "src/srv/completers/plantation_completer.hpp"
#include "src/srv/completers/seed_program_completer.hpp"
#include "src/srv/completers/user_completer.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_COMPLETER_SERVICES(X) \
  X(completers, Completers) \
  X(completers, GardenCompleter) \
  X(completers, GardenTaskCompleter) \
  X(completers, PlantCompleter) \
  X(completers, PlantTaskCompleter) \
  X(completers, PlantationCompleter) \
  X(completers, SeedProgramCompleter) \
  X(completers, UserCompleter) \

// clang-format on

namespace container {

// Eight fields, each empty until the part's wiring constructs it.
struct CompleterServices {
// The field name equals the class name, for example PlantCompleter.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_COMPLETER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// visit receives "Completers" first and "UserCompleter" last.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_COMPLETER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Declared only here; it is instantiated once in completer_services.cpp.
extern template struct PartWiring<CompleterServices>;

// Eight declarations, one per list entry, mirrored by the definitions in completer_services.cpp.
extern template struct FieldWiring<std::shared_ptr<completers::Completers>>;
extern template struct FieldWiring<std::shared_ptr<completers::GardenCompleter>>;
extern template struct FieldWiring<std::shared_ptr<completers::GardenTaskCompleter>>;
extern template struct FieldWiring<std::shared_ptr<completers::PlantCompleter>>;
extern template struct FieldWiring<std::shared_ptr<completers::PlantTaskCompleter>>;
extern template struct FieldWiring<std::shared_ptr<completers::PlantationCompleter>>;
extern template struct FieldWiring<std::shared_ptr<completers::SeedProgramCompleter>>;
extern template struct FieldWiring<std::shared_ptr<completers::UserCompleter>>;

}  // namespace container
