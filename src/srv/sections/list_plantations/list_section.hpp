/*
 * Names the plantations list table: a ListSection over the response's Plantations rows and its
 * PlantationsPagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plantations_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_plantations {

using ListSection = sections::ListSection<&maes::ListPlantationsMaeOutRes::Plantations,
                                          &maes::ListPlantationsMaeOutRes::PlantationsPagination>;

}  // namespace sections::list_plantations

// Declared extern, so including units skip instantiation; the body is compiled only where an
// explicit instantiation sees list_section_impl.hpp.
extern template class sections::ListSection<&maes::ListPlantationsMaeOutRes::Plantations,
                                            &maes::ListPlantationsMaeOutRes::PlantationsPagination>;
