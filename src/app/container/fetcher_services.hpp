/*
 * Declares the container's part that holds one fetcher per kind, plus EventFetcher and the
 * Fetchers service, each a shared pointer field made from one list. Expanding that list into both
 * the fields and the visit calls keeps names and order identical. The extern template lines let
 * every includer share the single instantiation of the wiring defined in fetcher_services.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind fetchers of the container.
#include "src/srv/fetchers/event_fetcher.hpp"
#include "src/srv/fetchers/fetchers.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_FETCHER_SERVICES(X) \
  X(fetchers, EventFetcher) \
  X(fetchers, Fetchers) \
  X(fetchers, GardenFetcher) \
  X(fetchers, GardenTaskFetcher) \
  X(fetchers, PlantFetcher) \
  X(fetchers, PlantTaskFetcher) \
  X(fetchers, PlantationFetcher) \
  X(fetchers, SeedProgramFetcher) \
  X(fetchers, UserFetcher) \

// clang-format on

namespace container {

// Nine fields, each empty until the part's wiring constructs it.
struct FetcherServices {
// The field name equals the class name, for example GardenFetcher.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_FETCHER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// visit receives "EventFetcher" first and "UserFetcher" last.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_FETCHER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Declared only here; it is instantiated once in fetcher_services.cpp.
extern template struct PartWiring<FetcherServices>;

// Nine declarations, one per list entry, mirrored by the definitions in fetcher_services.cpp.
extern template struct FieldWiring<std::shared_ptr<fetchers::EventFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::Fetchers>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::GardenFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::GardenTaskFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::PlantFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::PlantTaskFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::PlantationFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::SeedProgramFetcher>>;
extern template struct FieldWiring<std::shared_ptr<fetchers::UserFetcher>>;

}  // namespace container
