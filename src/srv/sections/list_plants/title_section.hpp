#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/plant.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_plants {

using TitleSection = sections::ListTitleSection<mdl::Plant>;

}  // namespace sections::list_plants

extern template class sections::ListTitleSection<mdl::Plant>;
