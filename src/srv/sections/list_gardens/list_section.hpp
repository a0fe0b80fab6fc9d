#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_gardens_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_gardens {

using ListSection = sections::ListSection<&maes::ListGardensMaeOutRes::Gardens,
                                          &maes::ListGardensMaeOutRes::GardensPagination>;

}  // namespace sections::list_gardens

extern template class sections::ListSection<&maes::ListGardensMaeOutRes::Gardens,
                                            &maes::ListGardensMaeOutRes::GardensPagination>;
