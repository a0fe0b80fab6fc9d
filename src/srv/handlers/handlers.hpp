/*
 * Gathers one shared handler per model kind into a single struct, so a consumer can reach every
 * kind's handler through one member. TAVORO_FIELDS names all eight members in their declared
 * order.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/lib/reflect/fields.hpp"

namespace handlers {

// Every kind's handler, each under its own name.
struct Handlers {
  // Unlike the other seven, which are EntityHandlers, this one is a LogHandler over mdl::Event.
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<handlers::GardenTaskHandler> GardenTaskHandler;
  std::shared_ptr<handlers::PlantHandler> PlantHandler;
  std::shared_ptr<handlers::PlantTaskHandler> PlantTaskHandler;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;
  std::shared_ptr<handlers::SeedProgramHandler> SeedProgramHandler;
  std::shared_ptr<handlers::UserHandler> UserHandler;

  // Must name the same members that are declared above.
  TAVORO_FIELDS(EventHandler, GardenHandler, GardenTaskHandler, PlantHandler, PlantTaskHandler, PlantationHandler, SeedProgramHandler, UserHandler)
};

}  // namespace handlers
