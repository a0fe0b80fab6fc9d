#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::edit_garden_task {

using TitleSection = sections::HeadingSection<"Edit garden task">;

}  // namespace sections::edit_garden_task

extern template class sections::HeadingSection<"Edit garden task">;
