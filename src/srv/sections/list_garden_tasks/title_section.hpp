#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/garden_task.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_garden_tasks {

using TitleSection = sections::ListTitleSection<mdl::GardenTask>;

}  // namespace sections::list_garden_tasks

extern template class sections::ListTitleSection<mdl::GardenTask>;
