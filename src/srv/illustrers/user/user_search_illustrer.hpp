#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/user.hpp"

namespace illustrers {

using UserSearchIllustrer = illustrers::SearchIllustrer<mdl::User>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::User>;
