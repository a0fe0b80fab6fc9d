/*
 * Holds the nine handler services as std::shared_ptr fields generated from the
 * TAVORO_HANDLER_SERVICES list, and exposes ForEachService so a caller can visit each field
 * together with its type name. The list drives both the field declarations and the visit calls, so
 * adding an entry adds both. The matching instantiations live in handler_services.cpp, and the
 * extern declarations below stop including files from instantiating them again.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind handlers of the container.
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/handlers/handlers.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_HANDLER_SERVICES(X) \
  X(handlers, EventHandler) \
  X(handlers, GardenHandler) \
  X(handlers, GardenTaskHandler) \
  X(handlers, Handlers) \
  X(handlers, PlantHandler) \
  X(handlers, PlantTaskHandler) \
  X(handlers, PlantationHandler) \
  X(handlers, SeedProgramHandler) \
  X(handlers, UserHandler) \

// clang-format on

namespace container {

struct HandlerServices {
// Each entry yields a field named after its type, e.g. std::shared_ptr<handlers::GardenHandler>
// GardenHandler, which stays null until assigned.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_HANDLER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// The visitor receives the stringized name as a std::string_view, e.g. "Handlers" for
// self.Handlers.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_HANDLER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<HandlerServices>;

// Extern FieldWiring declarations, one per field type, matching the definitions in
// handler_services.cpp.
extern template struct FieldWiring<std::shared_ptr<handlers::EventHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::GardenHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::GardenTaskHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::Handlers>>;
extern template struct FieldWiring<std::shared_ptr<handlers::PlantHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::PlantTaskHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::PlantationHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::SeedProgramHandler>>;
extern template struct FieldWiring<std::shared_ptr<handlers::UserHandler>>;

}  // namespace container
