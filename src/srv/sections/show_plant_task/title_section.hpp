#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/plant_task.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_plant_task {

using TitleSection = sections::ShowTitleSection<mdl::PlantTask>;

}  // namespace sections::show_plant_task

extern template class sections::ShowTitleSection<mdl::PlantTask>;
