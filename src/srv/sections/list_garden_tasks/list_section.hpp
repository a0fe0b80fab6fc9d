/*
 * Names the garden tasks list table: a ListSection over the response's GardenTasks rows and its
 * GardenTasksPagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_garden_tasks_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_garden_tasks {

using ListSection = sections::ListSection<&maes::ListGardenTasksMaeOutRes::GardenTasks,
                                          &maes::ListGardenTasksMaeOutRes::GardenTasksPagination>;

}  // namespace sections::list_garden_tasks

// Declared extern, so units that include this header do not instantiate the body; some unit must
// explicitly instantiate it with list_section_impl.hpp in scope.
extern template class sections::ListSection<&maes::ListGardenTasksMaeOutRes::GardenTasks,
                                            &maes::ListGardenTasksMaeOutRes::GardenTasksPagination>;
