#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_plant_task_mae_out_res.hpp"
#include "src/srv/sections/show_section.hpp"

namespace sections::show_plant_task {

using ShowSection = sections::ShowSection<&maes::ShowPlantTaskMaeOutRes::PlantTask>;

}  // namespace sections::show_plant_task

extern template class sections::ShowSection<&maes::ShowPlantTaskMaeOutRes::PlantTask>;
