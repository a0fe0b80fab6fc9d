#pragma once

#include <any>
#include <vector>

namespace navigation {

// What an action hands to its view for the breadcrumb; the show actions put the shown entity
// record first. The view knows the kinds it expects and reads them back with std::any_cast.
struct Breadcrumb {
  std::vector<std::any> Items;
};

}  // namespace navigation
