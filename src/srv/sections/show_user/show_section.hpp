#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_user_mae_out_res.hpp"
#include "src/srv/sections/show_section.hpp"

namespace sections::show_user {

using ShowSection = sections::ShowSection<&maes::ShowUserMaeOutRes::User>;

}  // namespace sections::show_user

extern template class sections::ShowSection<&maes::ShowUserMaeOutRes::User>;
