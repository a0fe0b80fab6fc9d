/*
 * TextCellCmp keeps a shared read-only component; Mod gives an empty record, H draws from one, and
 * TextCell wraps a plain string for H.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/text_cell_mod.hpp"

namespace components::atoms::cells {

// A plain text.
struct TextCellCmp {
  std::shared_ptr<const components::Component> Component;

  TextCellMod Mod() const { return TextCellMod{}; }
  goc::HTML H(const TextCellMod& mod) const;
  goc::HTML TextCell(std::string value) const;
};

}  // namespace components::atoms::cells
