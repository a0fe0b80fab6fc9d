#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/garden.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_gardens {

using TitleSection = sections::ListTitleSection<mdl::Garden>;

}  // namespace sections::list_gardens

extern template class sections::ListTitleSection<mdl::Garden>;
