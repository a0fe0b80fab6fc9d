#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant.hpp"

namespace maes {

// What the steps of list_plants produce.
struct ListPlantsMaeOutRes {
  std::vector<std::shared_ptr<mdl::Plant>> Plants;
  std::shared_ptr<fetcher::FetcherPagination> PlantsPagination;
  maes::EntityList<mdl::Plant> List;

  TAVORO_FIELDS(Plants, PlantsPagination, List)
};

}  // namespace maes
