/*
 * A struct whose only member is a shared pointer to a mutable Component.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::atoms::paginations {

struct PaginationCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::paginations
