#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::edit_plant {

using TitleSection = sections::HeadingSection<"Edit plant">;

}  // namespace sections::edit_plant

extern template class sections::HeadingSection<"Edit plant">;
