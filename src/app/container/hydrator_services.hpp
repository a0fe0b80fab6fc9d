/*
 * Groups the eight hydrator services into one container part, built from a single X-macro list.
 * The list expands twice: once into a shared_ptr field per entry and once into the ForEachService
 * calls, so field order and visit order cannot drift apart. The extern template declarations keep
 * each including file from instantiating the wiring code, which hydrator_services.cpp compiles
 * once.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind hydrators of the container.
#include "src/srv/hydrators/event_hydrator.hpp"
#include "src/srv/hydrators/garden_hydrator.hpp"
#include "src/srv/hydrators/garden_task_hydrator.hpp"
#include "src/srv/hydrators/plant_hydrator.hpp"
#include "src/srv/hydrators/plant_task_hydrator.hpp"
#include "src/srv/hydrators/plantation_hydrator.hpp"
#include "src/srv/hydrators/seed_program_hydrator.hpp"
#include "src/srv/hydrators/user_hydrator.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_HYDRATOR_SERVICES(X) \
  X(hydrators, EventHydrator) \
  X(hydrators, GardenHydrator) \
  X(hydrators, GardenTaskHydrator) \
  X(hydrators, PlantHydrator) \
  X(hydrators, PlantTaskHydrator) \
  X(hydrators, PlantationHydrator) \
  X(hydrators, SeedProgramHydrator) \
  X(hydrators, UserHydrator) \

// clang-format on

namespace container {

struct HydratorServices {
// Each entry X(ns, Name) becomes a field named after its type, empty when the part is
// default-constructed.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_HYDRATOR_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// #Name stringizes the entry, so the name passed to visit is the field's exact spelling.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_HYDRATOR_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<HydratorServices>;

// Must list the same types as TAVORO_HYDRATOR_SERVICES; a type missing here is instantiated
// implicitly in every file that injects it.
extern template struct FieldWiring<std::shared_ptr<hydrators::EventHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::GardenHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::GardenTaskHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::PlantHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::PlantTaskHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::PlantationHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::SeedProgramHydrator>>;
extern template struct FieldWiring<std::shared_ptr<hydrators::UserHydrator>>;

}  // namespace container
