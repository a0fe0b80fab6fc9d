#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind services of the container, sorted by name.
#include "src/srv/fetchers/event_fetcher.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/tables/event_table.hpp"
#include "src/srv/tables/garden_table.hpp"
#include "src/srv/tables/garden_task_table.hpp"
#include "src/srv/tables/plant_table.hpp"
#include "src/srv/tables/plant_task_table.hpp"
#include "src/srv/tables/plantation_table.hpp"
#include "src/srv/tables/seed_program_table.hpp"
#include "src/srv/tables/user_table.hpp"

// clang-format off
#define TAVORO_KIND_SERVICES(X) \
  X(fetchers, EventFetcher) \
  X(tables, EventTable) \
  X(fetchers, GardenFetcher) \
  X(tables, GardenTable) \
  X(fetchers, GardenTaskFetcher) \
  X(tables, GardenTaskTable) \
  X(fetchers, PlantFetcher) \
  X(tables, PlantTable) \
  X(fetchers, PlantTaskFetcher) \
  X(tables, PlantTaskTable) \
  X(fetchers, PlantationFetcher) \
  X(tables, PlantationTable) \
  X(fetchers, SeedProgramFetcher) \
  X(tables, SeedProgramTable) \
  X(fetchers, UserFetcher) \
  X(tables, UserTable) \

// clang-format on
