/*
 * Holds the container's seven searchers as shared_ptr fields generated from one X-macro list, and
 * gives PartWiring a visitor over them. ForEachService passes each field, with its name as a
 * string, to a callback in list order; PartWiring<SearcherServices> uses it to construct, inject,
 * look up by name and clear the searchers. Its wiring is compiled only in searcher_services.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind searchers of the container.
#include "src/srv/searchers/garden_searcher.hpp"
#include "src/srv/searchers/garden_task_searcher.hpp"
#include "src/srv/searchers/plant_searcher.hpp"
#include "src/srv/searchers/plant_task_searcher.hpp"
#include "src/srv/searchers/plantation_searcher.hpp"
#include "src/srv/searchers/seed_program_searcher.hpp"
#include "src/srv/searchers/user_searcher.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_SEARCHER_SERVICES(X) \
  X(searchers, GardenSearcher) \
  X(searchers, GardenTaskSearcher) \
  X(searchers, PlantSearcher) \
  X(searchers, PlantTaskSearcher) \
  X(searchers, PlantationSearcher) \
  X(searchers, SeedProgramSearcher) \
  X(searchers, UserSearcher) \

// clang-format on

namespace container {

// Every field starts null; Construct fills each null one with make_shared of its type, and Inject
// panics on any that is still null.
struct SearcherServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_SEARCHER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// #Name gives the field's own name, e.g. "GardenSearcher", which is the string ServiceByName
// compares.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_SEARCHER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<SearcherServices>;

extern template struct FieldWiring<std::shared_ptr<searchers::GardenSearcher>>;
extern template struct FieldWiring<std::shared_ptr<searchers::GardenTaskSearcher>>;
extern template struct FieldWiring<std::shared_ptr<searchers::PlantSearcher>>;
extern template struct FieldWiring<std::shared_ptr<searchers::PlantTaskSearcher>>;
extern template struct FieldWiring<std::shared_ptr<searchers::PlantationSearcher>>;
extern template struct FieldWiring<std::shared_ptr<searchers::SeedProgramSearcher>>;
extern template struct FieldWiring<std::shared_ptr<searchers::UserSearcher>>;

}  // namespace container
