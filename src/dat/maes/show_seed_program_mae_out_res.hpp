#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_show.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of show_seed_program produce.
struct ShowSeedProgramMaeOutRes {
  std::shared_ptr<mdl::SeedProgram> SeedProgram;
  std::vector<std::shared_ptr<mdl::Event>> Events;
  maes::EntityShow<mdl::SeedProgram> Show;

  TAVORO_FIELDS(SeedProgram, Events, Show)
};

}  // namespace maes
