#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/user.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_users {

using TitleSection = sections::ListTitleSection<mdl::User>;

}  // namespace sections::list_users

extern template class sections::ListTitleSection<mdl::User>;
