/*
 * Names the seed programs list table: a ListSection over the response's SeedPrograms rows and its
 * SeedProgramsPagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_seed_programs_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_seed_programs {

using ListSection = sections::ListSection<&maes::ListSeedProgramsMaeOutRes::SeedPrograms,
                                          &maes::ListSeedProgramsMaeOutRes::SeedProgramsPagination>;

}  // namespace sections::list_seed_programs

// Declared extern, so including units skip instantiation; an explicit instantiation with
// list_section_impl.hpp in scope supplies the body.
extern template class sections::ListSection<
    &maes::ListSeedProgramsMaeOutRes::SeedPrograms,
    &maes::ListSeedProgramsMaeOutRes::SeedProgramsPagination>;
