/*
 * Draws a grid of labelled values: each item becomes a column with a small uppercase key above its
 * value.
 */
#include "ornavo/components/organisms/grids/key_value_grid_cmp.hpp"

#include "ornavo/goc/kit_panic.hpp"

namespace components::organisms::grids {

using goc::HTML;

// Takes the list by value and returns a copy one item longer, so the caller must use the result;
// the caller's own list is unchanged.
KeyValueGridCmp::Items KeyValueGridCmp::AppendItem(Items items, std::string key, HTML value) const {
  items.push_back(std::make_shared<KeyValueItem>(KeyValueItem{std::move(key), std::move(value)}));
  return items;
}

HTML KeyValueGridCmp::KeyValueGrid(Items items) const {
  return H(KeyValueGridMod{std::move(items)});
}

HTML KeyValueGridCmp::H(const KeyValueGridMod& mod) const {
  const auto& c = *Component;
  Component::Nodes cells;
  cells.reserve(mod.Items.size());
  for (const auto& item : mod.Items) {
    // An absent item raises before any grid is returned, so a partly built grid never leaves this
    // method.
    if (!item) throw goc::KitPanic("Invalid Mod: key-value grid item is absent");
    cells.push_back(
        c.Dcs("flex flex-col space-y-2",
              {c.Dcv("text-xs uppercase text-gray-500", item->Key), c.Dcs("", {item->Value})}));
  }
  return c.Dcs("w-full overflow-hidden rounded border-scale-3",
               {c.Dcs("grid grid-cols-6 lg:grid-cols-6 sm:grid-cols-2 gap-5", std::move(cells))});
}

}  // namespace components::organisms::grids
