#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_garden_mae_out_res.hpp"
#include "src/srv/sections/show_section.hpp"

namespace sections::show_garden {

using ShowSection = sections::ShowSection<&maes::ShowGardenMaeOutRes::Garden>;

}  // namespace sections::show_garden

extern template class sections::ShowSection<&maes::ShowGardenMaeOutRes::Garden>;
