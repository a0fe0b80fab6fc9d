#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/empty_section.hpp"

namespace sections::overview_storage {

using OverviewSection = sections::EmptySection;

}  // namespace sections::overview_storage
