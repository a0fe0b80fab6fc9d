/*
 * Names the plant page's seed programs list: a RelatedListSection over the response's SeedPrograms
 * and SeedProgramsPagination members, keyed "plant_id".
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_plant_mae_out_res.hpp"
#include "src/srv/sections/related_list_section.hpp"

namespace sections::show_plant {

using SeedProgramsListSection =
    sections::RelatedListSection<&maes::ShowPlantMaeOutRes::SeedPrograms,
                                 &maes::ShowPlantMaeOutRes::SeedProgramsPagination, "plant_id">;

}  // namespace sections::show_plant

// Keeps each file that includes this header from instantiating the template itself.
extern template class sections::RelatedListSection<
    &maes::ShowPlantMaeOutRes::SeedPrograms, &maes::ShowPlantMaeOutRes::SeedProgramsPagination,
    "plant_id">;
