/*
 * Checks KeyValueGridCmp on a bare Component. Items are built with NewItems and AppendItem, and
 * each item becomes a labelled cell in a six-column grid, in append order. An empty list draws the
 * frame and grid only, and a null item raises goc::KitPanic.
 */
#include <gtest/gtest.h>

#include "ornavo/components/organisms/grids/key_value_grid_cmp.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::organisms::grids::KeyValueGridCmp;
using goc::Render;

// A fresh Component for each grid keeps tests independent.
KeyValueGridCmp grid() {
  return KeyValueGridCmp{std::make_shared<components::Component>()};
}

TEST(KeyValueGrid, CellsInAppendOrder) {
  KeyValueGridCmp g = grid();
  // AppendItem returns the list with the new item added; the result must be kept, and a repeated
  // key is kept as a second cell.
  auto items = g.AppendItem(g.NewItems(), "name", goc::H("b", "Rose"));
  items = g.AppendItem(items, "name", goc::HTML{});
  // An empty HTML value still draws its value div with an empty class.
  EXPECT_EQ(Render(g.KeyValueGrid(items)),
            "<div class='w-full overflow-hidden rounded border-scale-3'>"
            "<div class='grid grid-cols-6 lg:grid-cols-6 sm:grid-cols-2 gap-5'>"
            "<div class='flex flex-col space-y-2'>"
            "<div class='text-xs uppercase text-gray-500'>name</div><div class=''><b>Rose</b></div>"
            "</div>"
            "<div class='flex flex-col space-y-2'>"
            "<div class='text-xs uppercase text-gray-500'>name</div><div class=''></div>"
            "</div></div></div>");
}

TEST(KeyValueGrid, EmptyListAndAbsentItem) {
  KeyValueGridCmp g = grid();
  EXPECT_EQ(Render(g.KeyValueGrid(g.NewItems())),
            "<div class='w-full overflow-hidden rounded border-scale-3'>"
            "<div class='grid grid-cols-6 lg:grid-cols-6 sm:grid-cols-2 gap-5'></div></div>");
  // A list holding a null item raises instead of being skipped.
  EXPECT_THROW(g.KeyValueGrid({nullptr}), goc::KitPanic);
}

}  // namespace
