#include "ornavo/components/atoms/cells/json_cell_cmp.hpp"

#include <utility>

#include "ornavo/components/atoms/cells/cell_texts.hpp"

namespace components::atoms::cells {

// The document is neither parsed nor reformatted: the modal shows the bytes as stored.
goc::HTML JsonCellCmp::H(const JsonCellMod& mod) const {
  return openTextLink(*Component, mod.Value);
}

goc::HTML JsonCellCmp::JsonCell(std::string value) const {
  return H(JsonCellMod{.Value = std::move(value)});
}

}  // namespace components::atoms::cells
