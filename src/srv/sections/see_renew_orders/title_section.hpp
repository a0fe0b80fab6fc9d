#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::see_renew_orders {

using TitleSection = sections::HeadingSection<"Renew Orders">;

}  // namespace sections::see_renew_orders

extern template class sections::HeadingSection<"Renew Orders">;
