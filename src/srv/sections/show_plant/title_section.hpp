#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/plant.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_plant {

using TitleSection = sections::ShowTitleSection<mdl::Plant>;

}  // namespace sections::show_plant

extern template class sections::ShowTitleSection<mdl::Plant>;
