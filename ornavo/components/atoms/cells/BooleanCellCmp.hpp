/*
 * BooleanCellCmp here holds two shared handles, one to a mutable component and one to a mutable
 * icon atom, and declares no drawing methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/icons/IconCmp.hpp"

namespace components::atoms::cells {

struct BooleanCellCmp {
  std::shared_ptr<components::Component> Component;
  std::shared_ptr<components::atoms::icons::IconCmp> Icon;
};

}  // namespace components::atoms::cells
