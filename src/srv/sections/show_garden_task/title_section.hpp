#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/garden_task.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_garden_task {

using TitleSection = sections::ShowTitleSection<mdl::GardenTask>;

}  // namespace sections::show_garden_task

extern template class sections::ShowTitleSection<mdl::GardenTask>;
