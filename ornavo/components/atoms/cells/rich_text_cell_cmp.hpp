#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/rich_text_cell_mod.hpp"

namespace components::atoms::cells {

// A long text behind an "Open text" link.
struct RichTextCellCmp {
  std::shared_ptr<const components::Component> Component;

  RichTextCellMod Mod() const { return RichTextCellMod{}; }
  goc::HTML H(const RichTextCellMod& mod) const;
  goc::HTML RichTextCell(std::string value) const;
};

}  // namespace components::atoms::cells
