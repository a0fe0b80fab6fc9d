#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::see_events {

using TitleSection = sections::HeadingSection<"Events">;

}  // namespace sections::see_events

extern template class sections::HeadingSection<"Events">;
