#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plants_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_plants {

using ListSection = sections::ListSection<&maes::ListPlantsMaeOutRes::Plants,
                                          &maes::ListPlantsMaeOutRes::PlantsPagination>;

}  // namespace sections::list_plants

extern template class sections::ListSection<&maes::ListPlantsMaeOutRes::Plants,
                                            &maes::ListPlantsMaeOutRes::PlantsPagination>;
