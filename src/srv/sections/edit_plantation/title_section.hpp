#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::edit_plantation {

using TitleSection = sections::HeadingSection<"Edit plantation">;

}  // namespace sections::edit_plantation

extern template class sections::HeadingSection<"Edit plantation">;
