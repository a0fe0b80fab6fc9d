/*
 * Draws a key-value table: each item becomes a row with its key in a key-width column and its
 * value in a value-width column, inside three nested containers. AppendItem and KeyValueTable let
 * callers build the item list and the mod in one step. H does the drawing and raises a KitPanic on
 * an absent item; an empty list gives the containers with no rows.
 */
#include "ornavo/components/organisms/tables/key_value_table_cmp.hpp"

#include "ornavo/goc/kit_panic.hpp"

namespace components::organisms::tables {

using goc::HTML;

KeyValueTableCmp::Items KeyValueTableCmp::AppendItem(Items items, std::string key,
                                                     HTML value) const {
  items.push_back(std::make_shared<KeyValueItem>(KeyValueItem{std::move(key), std::move(value)}));
  return items;
}

HTML KeyValueTableCmp::KeyValueTable(Items items, std::string keyWidth,
                                     std::string valueWidth) const {
  return H(KeyValueTableMod{std::move(items), std::move(keyWidth), std::move(valueWidth)});
}

HTML KeyValueTableCmp::H(const KeyValueTableMod& mod) const {
  const auto& c = *Component;
  Component::Nodes rows;
  rows.reserve(mod.Items.size());
  for (const auto& item : mod.Items) {
    if (!item) throw goc::KitPanic("Invalid Mod: key-value table item is absent");
    // KeyWidth w-1/3 gives the key classes w-1/3 text-scale-6; ValueWidth is used as it stands.
    rows.push_back(c.Dcs("flex py-4", {c.Dcv(mod.KeyWidth + " text-scale-6", item->Key),
                                       c.Dcs(mod.ValueWidth, {item->Value})}));
  }
  return c.Dcs("w-full overflow-hidden rounded border-scale-3",
               {c.Dcs("bg-scale-0 min-w-full",
                      {c.Dcs("divide-y divide-grey-100 divide-solid", std::move(rows))})});
}

}  // namespace components::organisms::tables
