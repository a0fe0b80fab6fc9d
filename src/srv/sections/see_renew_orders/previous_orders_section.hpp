#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/empty_section.hpp"

namespace sections::see_renew_orders {

using PreviousOrdersSection = sections::EmptySection;

}  // namespace sections::see_renew_orders
