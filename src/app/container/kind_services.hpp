#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind services of the container, sorted by name.
#include "src/srv/fetchers/event_fetcher.hpp"
#include "src/srv/fetchers/fetchers.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/handlers/handlers.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/srv/serializers/event_serializer.hpp"
#include "src/srv/serializers/garden_serializer.hpp"
#include "src/srv/serializers/garden_task_serializer.hpp"
#include "src/srv/serializers/plant_serializer.hpp"
#include "src/srv/serializers/plant_task_serializer.hpp"
#include "src/srv/serializers/plantation_serializer.hpp"
#include "src/srv/serializers/seed_program_serializer.hpp"
#include "src/srv/serializers/user_serializer.hpp"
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
  X(handlers, EventHandler) \
  X(serializers, EventSerializer) \
  X(tables, EventTable) \
  X(fetchers, Fetchers) \
  X(fetchers, GardenFetcher) \
  X(handlers, GardenHandler) \
  X(serializers, GardenSerializer) \
  X(tables, GardenTable) \
  X(fetchers, GardenTaskFetcher) \
  X(handlers, GardenTaskHandler) \
  X(serializers, GardenTaskSerializer) \
  X(tables, GardenTaskTable) \
  X(handlers, Handlers) \
  X(fetchers, PlantFetcher) \
  X(handlers, PlantHandler) \
  X(serializers, PlantSerializer) \
  X(tables, PlantTable) \
  X(fetchers, PlantTaskFetcher) \
  X(handlers, PlantTaskHandler) \
  X(serializers, PlantTaskSerializer) \
  X(tables, PlantTaskTable) \
  X(fetchers, PlantationFetcher) \
  X(handlers, PlantationHandler) \
  X(serializers, PlantationSerializer) \
  X(tables, PlantationTable) \
  X(fetchers, SeedProgramFetcher) \
  X(handlers, SeedProgramHandler) \
  X(serializers, SeedProgramSerializer) \
  X(tables, SeedProgramTable) \
  X(fetchers, UserFetcher) \
  X(handlers, UserHandler) \
  X(serializers, UserSerializer) \
  X(tables, UserTable) \

// clang-format on
