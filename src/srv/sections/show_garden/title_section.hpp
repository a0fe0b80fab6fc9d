#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/garden.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_garden {

using TitleSection = sections::ShowTitleSection<mdl::Garden>;

}  // namespace sections::show_garden

extern template class sections::ShowTitleSection<mdl::Garden>;
