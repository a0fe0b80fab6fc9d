#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/user.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_user {

using TitleSection = sections::ShowTitleSection<mdl::User>;

}  // namespace sections::show_user

extern template class sections::ShowTitleSection<mdl::User>;
