#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::new_garden_task {

using TitleSection = sections::HeadingSection<"New garden task">;

}  // namespace sections::new_garden_task

extern template class sections::HeadingSection<"New garden task">;
