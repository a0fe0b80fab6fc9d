#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_plant_mae_out_res.hpp"
#include "src/srv/sections/show_section.hpp"

namespace sections::show_plant {

using ShowSection = sections::ShowSection<&maes::ShowPlantMaeOutRes::Plant>;

}  // namespace sections::show_plant

extern template class sections::ShowSection<&maes::ShowPlantMaeOutRes::Plant>;
