#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/plant_task.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_plant_tasks {

using TitleSection = sections::ListTitleSection<mdl::PlantTask>;

}  // namespace sections::list_plant_tasks

extern template class sections::ListTitleSection<mdl::PlantTask>;
