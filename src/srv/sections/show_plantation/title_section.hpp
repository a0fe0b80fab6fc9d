#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/plantation.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_plantation {

using TitleSection = sections::ShowTitleSection<mdl::Plantation>;

}  // namespace sections::show_plantation

extern template class sections::ShowTitleSection<mdl::Plantation>;
