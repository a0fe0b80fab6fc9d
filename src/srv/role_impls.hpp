#pragma once

// The bodies of the per-role templates whose headers hold declarations only: the kinds'
// compiled homes include this, every other unit sees the declarations. A template whose
// bodies move to a <name>_impl.hpp is added here.
#include "src/srv/sections/list_section_impl.hpp"
#include "src/srv/sections/related_list_section_impl.hpp"
