#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/user.hpp"

namespace illustrers {

using UserPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::User>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::User>;
