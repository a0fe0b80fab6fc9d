/*
 * Holds one shared completer per entity kind so that Autocompleter::Provide can reflect over these
 * fields and pick the one whose entity table matches a request key. TAVORO_FIELDS sets the order
 * in which they are visited, and each listed member must expose Entity::kTable and Provide.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/srv/completers/garden_completer.hpp"
#include "src/srv/completers/garden_task_completer.hpp"
#include "src/srv/completers/plant_completer.hpp"
#include "src/srv/completers/plant_task_completer.hpp"
#include "src/srv/completers/plantation_completer.hpp"
#include "src/srv/completers/seed_program_completer.hpp"
#include "src/srv/completers/user_completer.hpp"
#include "src/lib/reflect/fields.hpp"

namespace completers {

// Every kind's completer, each under its own name.
struct Completers {
  std::shared_ptr<completers::GardenCompleter> GardenCompleter;
  std::shared_ptr<completers::GardenTaskCompleter> GardenTaskCompleter;
  std::shared_ptr<completers::PlantCompleter> PlantCompleter;
  std::shared_ptr<completers::PlantTaskCompleter> PlantTaskCompleter;
  std::shared_ptr<completers::PlantationCompleter> PlantationCompleter;
  std::shared_ptr<completers::SeedProgramCompleter> SeedProgramCompleter;
  std::shared_ptr<completers::UserCompleter> UserCompleter;

  // A member left out of this list is never consulted by the autocompleter, even when it is set.
  TAVORO_FIELDS(GardenCompleter, GardenTaskCompleter, PlantCompleter, PlantTaskCompleter, PlantationCompleter, SeedProgramCompleter, UserCompleter)
};

}  // namespace completers
