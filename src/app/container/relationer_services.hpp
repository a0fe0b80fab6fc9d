/*
 * Names the eight relationers, Event plus the seven kinds that also have molders, once in the
 * X-macro TAVORO_RELATIONER_SERVICES, and generates both the shared_ptr fields and ForEachService
 * from it so their orders always agree. Each entry ends in a backslash and the blank line after
 * the last closes the definition. The extern template declarations are listed by hand and refer to
 * the instantiations in relationer_services.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind relationers of the container.
#include "src/srv/relationers/event_relationer.hpp"
#include "src/srv/relationers/garden_relationer.hpp"
#include "src/srv/relationers/garden_task_relationer.hpp"
#include "src/srv/relationers/plant_relationer.hpp"
#include "src/srv/relationers/plant_task_relationer.hpp"
#include "src/srv/relationers/plantation_relationer.hpp"
#include "src/srv/relationers/seed_program_relationer.hpp"
#include "src/srv/relationers/user_relationer.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_RELATIONER_SERVICES(X) \
  X(relationers, EventRelationer) \
  X(relationers, GardenRelationer) \
  X(relationers, GardenTaskRelationer) \
  X(relationers, PlantRelationer) \
  X(relationers, PlantTaskRelationer) \
  X(relationers, PlantationRelationer) \
  X(relationers, SeedProgramRelationer) \
  X(relationers, UserRelationer) \

// clang-format on

namespace container {

// Carries one shared_ptr per macro entry, named like its type; every field is null until assigned.
struct RelationerServices {
// Expands each entry to a member declaration and is undefined straight after so includers never
// see the helper name.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_RELATIONER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// The stringized Name equals the field name, so "EventRelationer" comes first and "UserRelationer"
// eighth.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_RELATIONER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<RelationerServices>;

// Must name the same eight types as TAVORO_RELATIONER_SERVICES; nothing ties the two lists
// together but editing both.
extern template struct FieldWiring<std::shared_ptr<relationers::EventRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::GardenRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::GardenTaskRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::PlantRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::PlantTaskRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::PlantationRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::SeedProgramRelationer>>;
extern template struct FieldWiring<std::shared_ptr<relationers::UserRelationer>>;

}  // namespace container
