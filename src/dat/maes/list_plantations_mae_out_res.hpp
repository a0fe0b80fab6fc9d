#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plantation.hpp"

namespace maes {

// What the steps of list_plantations produce.
struct ListPlantationsMaeOutRes {
  std::vector<std::shared_ptr<mdl::Plantation>> Plantations;
  std::shared_ptr<fetcher::FetcherPagination> PlantationsPagination;
  maes::EntityList<mdl::Plantation> List;

  TAVORO_FIELDS(Plantations, PlantationsPagination, List)
};

}  // namespace maes
