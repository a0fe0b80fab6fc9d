/*
 * Holds the container's eight serializers, one shared_ptr field per X-macro entry, in the order
 * the macro lists them. ForEachService is the only walk over those fields, and every PartWiring
 * step follows it, so construction, injection and clearing run in that same order. The last entry
 * also ends in a backslash, so the blank line after it is what closes the macro. Adding a
 * serializer means an include plus a macro line here.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind serializers of the container.
#include "src/srv/serializers/event_serializer.hpp"
#include "src/srv/serializers/garden_serializer.hpp"
#include "src/srv/serializers/garden_task_serializer.hpp"
#include "src/srv/serializers/plant_serializer.hpp"
#include "src/srv/serializers/plant_task_serializer.hpp"
#include "src/srv/serializers/plantation_serializer.hpp"
#include "src/srv/serializers/seed_program_serializer.hpp"
#include "src/srv/serializers/user_serializer.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_SERIALIZER_SERVICES(X) \
  X(serializers, EventSerializer) \
  X(serializers, GardenSerializer) \
  X(serializers, GardenTaskSerializer) \
  X(serializers, PlantSerializer) \
  X(serializers, PlantTaskSerializer) \
  X(serializers, PlantationSerializer) \
  X(serializers, SeedProgramSerializer) \
  X(serializers, UserSerializer) \

// clang-format on

namespace container {

// The fields carry the services' bare class names, so a name lookup works without the namespace.
struct SerializerServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_SERIALIZER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// ServiceByName(part, "PlantSerializer") keeps the first field whose name equals the argument and
// returns HandedOut of it; a name not in the list returns an empty std::any.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_SERIALIZER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Includers see only this declaration and link to the definitions compiled in
// serializer_services.cpp.
extern template struct PartWiring<SerializerServices>;

extern template struct FieldWiring<std::shared_ptr<serializers::EventSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::GardenSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::GardenTaskSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::PlantSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::PlantTaskSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::PlantationSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::SeedProgramSerializer>>;
extern template struct FieldWiring<std::shared_ptr<serializers::UserSerializer>>;

}  // namespace container
