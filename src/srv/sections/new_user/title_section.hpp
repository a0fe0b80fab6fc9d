#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::new_user {

using TitleSection = sections::HeadingSection<"New user">;

}  // namespace sections::new_user

extern template class sections::HeadingSection<"New user">;
