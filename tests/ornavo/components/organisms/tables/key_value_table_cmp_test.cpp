/*
 * Checks KeyValueTableCmp on a bare Component. Items from NewItems and AppendItem become flex rows
 * in append order. Each row holds a key div carrying the key width plus text-scale-6, and a value
 * div carrying the value width. Keys are escaped. An empty list draws the frame only, and a null
 * item raises goc::KitPanic.
 */
#include <gtest/gtest.h>

#include "ornavo/components/organisms/tables/key_value_table_cmp.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::organisms::tables::KeyValueTableCmp;
using goc::Render;

// A fresh Component for each table keeps tests independent.
KeyValueTableCmp table() {
  return KeyValueTableCmp{std::make_shared<components::Component>()};
}

TEST(KeyValueTable, RowsInAppendOrder) {
  KeyValueTableCmp t = table();
  auto items = t.AppendItem(t.NewItems(), "Updated at", goc::H("span", "today"));
  // The key holds < and & to show it is escaped; the empty value still draws its div.
  items = t.AppendItem(items, "a<&b", goc::HTML{});
  // The first width goes to the key cell and the second to the value cell.
  EXPECT_EQ(Render(t.KeyValueTable(items, "w-1/2", "w-1/2")),
            "<div class='w-full overflow-hidden rounded border-scale-3'>"
            "<div class='bg-scale-0 min-w-full'>"
            "<div class='divide-y divide-grey-100 divide-solid'>"
            "<div class='flex py-4'><div class='w-1/2 text-scale-6'>Updated at</div>"
            "<div class='w-1/2'><span>today</span></div></div>"
            "<div class='flex py-4'><div class='w-1/2 text-scale-6'>a&lt;&amp;b</div>"
            "<div class='w-1/2'></div></div>"
            "</div></div></div>");
}

TEST(KeyValueTable, EmptyListsAndWidths) {
  KeyValueTableCmp t = table();
  EXPECT_EQ(Render(t.KeyValueTable(t.NewItems(), "", "")),
            "<div class='w-full overflow-hidden rounded border-scale-3'>"
            "<div class='bg-scale-0 min-w-full'>"
            "<div class='divide-y divide-grey-100 divide-solid'></div></div></div>");
  auto one = t.AppendItem(t.NewItems(), "k", goc::H("i"));
  // AppendItem grows the list by exactly one per call, even for a repeated key.
  auto two = t.AppendItem(t.AppendItem(t.NewItems(), "k", goc::H("i")), "k", goc::H("i"));
  EXPECT_EQ(one.size(), 1u);
  EXPECT_EQ(two.size(), 2u);
  // An empty key width still leaves the space before text-scale-6, and an empty value width gives
  // class=''.
  EXPECT_EQ(Render(t.KeyValueTable(one, "", ""))
                    .find("<div class=' text-scale-6'>k</div>"
                          "<div class=''><i></i></div>") != std::string::npos,
            true);
}

TEST(KeyValueTable, AbsentItemRaises) {
  KeyValueTableCmp t = table();
  // A null entry raises rather than being skipped.
  EXPECT_THROW(t.KeyValueTable({nullptr}, "", ""), goc::KitPanic);
}

}  // namespace
