#pragma once

#include <string_view>

#include "src/lib/table/role_name.hpp"

namespace app_routes {

// A service a route holds, with the name the container knows it by: the per-operation names
// of binders and views are aliases, so the name cannot be read off the type.
template <class T, table::Literal Name>
struct Named {
  using Type = T;
  static constexpr std::string_view kName = Name.View();
};

}  // namespace app_routes
