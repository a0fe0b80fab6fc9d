/*
 * Names the plant tasks list table: a ListSection over the response's PlantTasks rows and its
 * PlantTasksPagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plant_tasks_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_plant_tasks {

using ListSection = sections::ListSection<&maes::ListPlantTasksMaeOutRes::PlantTasks,
                                          &maes::ListPlantTasksMaeOutRes::PlantTasksPagination>;

}  // namespace sections::list_plant_tasks

// Declared extern, so including units skip instantiation; the body is compiled only where an
// explicit instantiation sees list_section_impl.hpp.
extern template class sections::ListSection<&maes::ListPlantTasksMaeOutRes::PlantTasks,
                                            &maes::ListPlantTasksMaeOutRes::PlantTasksPagination>;
