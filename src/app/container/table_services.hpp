/*
 * Gathers the eight per-kind table services into TableServices, one shared pointer each, and lets
 * generic code walk them by name. The X-macro TAVORO_TABLE_SERVICES is the single list. It is
 * expanded once to declare the fields and once inside ForEachService to visit them, so both agree
 * in members and order. The wiring templates for the struct and for each field type are only
 * declared extern here; table_services.cpp instantiates them.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind tables of the container.
#include "src/srv/tables/event_table.hpp"
#include "src/srv/tables/garden_table.hpp"
#include "src/srv/tables/garden_task_table.hpp"
#include "src/srv/tables/plant_table.hpp"
#include "src/srv/tables/plant_task_table.hpp"
#include "src/srv/tables/plantation_table.hpp"
#include "src/srv/tables/seed_program_table.hpp"
#include "src/srv/tables/user_table.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_TABLE_SERVICES(X) \
  X(tables, EventTable) \
  X(tables, GardenTable) \
  X(tables, GardenTaskTable) \
  X(tables, PlantTable) \
  X(tables, PlantTaskTable) \
  X(tables, PlantationTable) \
  X(tables, SeedProgramTable) \
  X(tables, UserTable) \

// clang-format on

namespace container {

struct TableServices {
// X(tables, EventTable) expands to std::shared_ptr<tables::EventTable> EventTable;, so each field
// is named exactly like its type.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_TABLE_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// #Name stringizes the name, so the visitor receives "EventTable" together with the field. Self is
// deduced, so a const TableServices yields const fields.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_TABLE_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<TableServices>;

extern template struct FieldWiring<std::shared_ptr<tables::EventTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::GardenTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::GardenTaskTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::PlantTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::PlantTaskTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::PlantationTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::SeedProgramTable>>;
extern template struct FieldWiring<std::shared_ptr<tables::UserTable>>;

}  // namespace container
