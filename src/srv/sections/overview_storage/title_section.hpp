#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::overview_storage {

using TitleSection = sections::HeadingSection<"Storage">;

}  // namespace sections::overview_storage

extern template class sections::HeadingSection<"Storage">;
