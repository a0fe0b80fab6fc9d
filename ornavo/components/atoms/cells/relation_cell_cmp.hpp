/*
 * Declares the relation cell: a shared read-only component, a default record from Mod, H drawing
 * from a record, and RelationCell taking id, shown text and address in that order.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/relation_cell_mod.hpp"

namespace components::atoms::cells {

// A link to a related entity.
struct RelationCellCmp {
  std::shared_ptr<const components::Component> Component;

  RelationCellMod Mod() const { return RelationCellMod{}; }
  goc::HTML H(const RelationCellMod& mod) const;
  goc::HTML RelationCell(std::string value, std::string text, std::string url) const;
};

}  // namespace components::atoms::cells
