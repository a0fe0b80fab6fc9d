#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/plantation.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_plantations {

using TitleSection = sections::ListTitleSection<mdl::Plantation>;

}  // namespace sections::list_plantations

extern template class sections::ListTitleSection<mdl::Plantation>;
