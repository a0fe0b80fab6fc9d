/*
 * Bundles the stringers of all eight kinds into one struct, each held by shared pointer and
 * registered by TAVORO_FIELDS under its member name. EntityShowPresenter holds it and passes it
 * whole to presenters::Cells, so cells can reach the stringer of any kind.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/srv/stringers/event_stringer.hpp"
#include "src/srv/stringers/garden_stringer.hpp"
#include "src/srv/stringers/garden_task_stringer.hpp"
#include "src/srv/stringers/plant_stringer.hpp"
#include "src/srv/stringers/plant_task_stringer.hpp"
#include "src/srv/stringers/plantation_stringer.hpp"
#include "src/srv/stringers/seed_program_stringer.hpp"
#include "src/srv/stringers/user_stringer.hpp"
#include "src/lib/reflect/fields.hpp"

namespace stringers {

// Every kind's stringer, each under its own name.
struct Stringers {
  // Each member is an EntityStringer instantiation, declared extern in its own header.
  std::shared_ptr<stringers::EventStringer> EventStringer;
  std::shared_ptr<stringers::GardenStringer> GardenStringer;
  std::shared_ptr<stringers::GardenTaskStringer> GardenTaskStringer;
  std::shared_ptr<stringers::PlantStringer> PlantStringer;
  std::shared_ptr<stringers::PlantTaskStringer> PlantTaskStringer;
  std::shared_ptr<stringers::PlantationStringer> PlantationStringer;
  std::shared_ptr<stringers::SeedProgramStringer> SeedProgramStringer;
  std::shared_ptr<stringers::UserStringer> UserStringer;

  TAVORO_FIELDS(EventStringer, GardenStringer, GardenTaskStringer, PlantStringer, PlantTaskStringer, PlantationStringer, SeedProgramStringer, UserStringer)
};

}  // namespace stringers
