/*
 * Holds the container's nine stringers, including the Stringers service, as shared_ptr fields
 * named after their classes, all generated from one X-macro list. ForEachService turns the same
 * list into one visit call per field, in list order, which is how PartWiring reaches each
 * stringer. A field must be non-null before Inject runs, because Inject panics on a null one.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind stringers of the container.
#include "src/srv/stringers/event_stringer.hpp"
#include "src/srv/stringers/garden_stringer.hpp"
#include "src/srv/stringers/garden_task_stringer.hpp"
#include "src/srv/stringers/plant_stringer.hpp"
#include "src/srv/stringers/plant_task_stringer.hpp"
#include "src/srv/stringers/plantation_stringer.hpp"
#include "src/srv/stringers/seed_program_stringer.hpp"
#include "src/srv/stringers/stringers.hpp"
#include "src/srv/stringers/user_stringer.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_STRINGER_SERVICES(X) \
  X(stringers, EventStringer) \
  X(stringers, GardenStringer) \
  X(stringers, GardenTaskStringer) \
  X(stringers, PlantStringer) \
  X(stringers, PlantTaskStringer) \
  X(stringers, PlantationStringer) \
  X(stringers, SeedProgramStringer) \
  X(stringers, Stringers) \
  X(stringers, UserStringer) \

// clang-format on

namespace container {

// Inject leaves a stringer unwired when its short type name is in the skip list, yet still
// requires it to be non-null.
struct StringerServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_STRINGER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// The lambda receives the name as a string_view over a string literal, so it stays valid after the
// visit.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_STRINGER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Matches the instantiation in stringer_services.cpp, so includers compile none of the list's
// wiring.
extern template struct PartWiring<StringerServices>;

extern template struct FieldWiring<std::shared_ptr<stringers::EventStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::GardenStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::GardenTaskStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::PlantStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::PlantTaskStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::PlantationStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::SeedProgramStringer>>;
extern template struct FieldWiring<std::shared_ptr<stringers::Stringers>>;
extern template struct FieldWiring<std::shared_ptr<stringers::UserStringer>>;

}  // namespace container
