#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_plantation_mae_out_res.hpp"
#include "src/srv/sections/show_section.hpp"

namespace sections::show_plantation {

using ShowSection = sections::ShowSection<&maes::ShowPlantationMaeOutRes::Plantation>;

}  // namespace sections::show_plantation

extern template class sections::ShowSection<&maes::ShowPlantationMaeOutRes::Plantation>;
