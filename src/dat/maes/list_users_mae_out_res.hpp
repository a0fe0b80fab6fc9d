#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/user.hpp"

namespace maes {

// What the steps of list_users produce.
struct ListUsersMaeOutRes {
  std::vector<std::shared_ptr<mdl::User>> Users;
  std::shared_ptr<fetcher::FetcherPagination> UsersPagination;
  maes::EntityList<mdl::User> List;

  TAVORO_FIELDS(Users, UsersPagination, List)
};

}  // namespace maes
