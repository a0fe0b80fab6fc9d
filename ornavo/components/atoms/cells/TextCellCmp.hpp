/*
 * TextCellCmp here keeps a shared mutable component handle, with Mod for an empty record, H to
 * draw from one and TextCell for a plain string.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/cells/TextCellMod.hpp"

namespace components::atoms::cells {

// A plain text.
struct TextCellCmp {
  std::shared_ptr<components::Component> Component;

  TextCellMod Mod() const { return TextCellMod{}; }
  goc::HTML H(const TextCellMod& mod) const;
  goc::HTML TextCell(std::string value) const;
};

}  // namespace components::atoms::cells
