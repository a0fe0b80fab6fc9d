#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of list_seed_programs produce.
struct ListSeedProgramsMaeOutRes {
  std::vector<std::shared_ptr<mdl::SeedProgram>> SeedPrograms;
  std::shared_ptr<fetcher::FetcherPagination> SeedProgramsPagination;
  maes::EntityList<mdl::SeedProgram> List;

  TAVORO_FIELDS(SeedPrograms, SeedProgramsPagination, List)
};

}  // namespace maes
