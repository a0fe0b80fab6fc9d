/*
 * Names the garden page's garden tasks list: a RelatedListSection over the response's GardenTasks
 * and GardenTasksPagination members, with the key "garden_id".
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_garden_mae_out_res.hpp"
#include "src/srv/sections/related_list_section.hpp"

namespace sections::show_garden {

using GardenTasksListSection =
    sections::RelatedListSection<&maes::ShowGardenMaeOutRes::GardenTasks,
                                 &maes::ShowGardenMaeOutRes::GardenTasksPagination, "garden_id">;

}  // namespace sections::show_garden

// Keeps each file that includes this header from instantiating the template itself.
extern template class sections::RelatedListSection<
    &maes::ShowGardenMaeOutRes::GardenTasks, &maes::ShowGardenMaeOutRes::GardenTasksPagination,
    "garden_id">;
