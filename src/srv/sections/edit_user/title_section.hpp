#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::edit_user {

using TitleSection = sections::HeadingSection<"Edit user">;

}  // namespace sections::edit_user

extern template class sections::HeadingSection<"Edit user">;
