#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_users_mae_out_res.hpp"
#include "src/srv/sections/list_section.hpp"

namespace sections::list_users {

using ListSection = sections::ListSection<&maes::ListUsersMaeOutRes::Users,
                                          &maes::ListUsersMaeOutRes::UsersPagination>;

}  // namespace sections::list_users

extern template class sections::ListSection<&maes::ListUsersMaeOutRes::Users,
                                            &maes::ListUsersMaeOutRes::UsersPagination>;
