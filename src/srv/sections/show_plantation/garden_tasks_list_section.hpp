/*
 * Names the plantation page's garden tasks list: a RelatedListSection over the response's
 * GardenTasks and GardenTasksPagination members, with the key "plantation_id".
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_plantation_mae_out_res.hpp"
#include "src/srv/sections/related_list_section.hpp"

namespace sections::show_plantation {

using GardenTasksListSection =
    sections::RelatedListSection<&maes::ShowPlantationMaeOutRes::GardenTasks,
                                 &maes::ShowPlantationMaeOutRes::GardenTasksPagination,
                                 "plantation_id">;

}  // namespace sections::show_plantation

// Keeps each file that includes this header from instantiating the template itself.
extern template class sections::RelatedListSection<
    &maes::ShowPlantationMaeOutRes::GardenTasks,
    &maes::ShowPlantationMaeOutRes::GardenTasksPagination, "plantation_id">;
