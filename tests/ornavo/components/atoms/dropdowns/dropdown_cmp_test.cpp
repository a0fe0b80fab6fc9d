/*
 * Tests the dropdown atom by comparing its markup with a frame built here. The frame holds a
 * button that toggles an Alpine open flag and a menu shown while that flag is set, which closes on
 * a click outside.
 */
#include <gtest/gtest.h>

#include <string>

#include "ornavo/kit.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using goc::Render;

class DropdownTest : public testing::Test {
 protected:
  ornavo::Kit kit = ornavo::New();
  const components::atoms::dropdowns::DropdownCmp& dropdown = *kit.Atoms.Dropdowns.Dropdown;
  const components::Component& c = *kit.Component;

  // Expected outer markup: the button and the entries go into fixed wrappers, so any change to the
  // component's classes must be copied here.
  static std::string frame(const std::string& button, const std::string& entries) {
    return "<div @click.away='open = false' class='flex relative w-8 h-8' x-data='{open:false}'>"
           "<div @click='open = !open' aria-expanded='false' aria-haspopup='menu' "
           "class='w-8 h-8 flex items-center justify-center' role='button' "
           "x-bind:aria-expanded='open'>" +
           button +
           "</div><div @click='open = !open' class='absolute z-30 mt-8 px-2 -left-48 -top-8 w-48' "
           "x-show='open'><div class='rounded-lg shadow-lg ring-1 ring-black ring-opacity-5 "
           "overflow-hidden' role='menu'>" +
           entries + "</div></div></div>";
  }
  // Each entry gets its own menuitem wrapper.
  static std::string entry(const std::string& html) {
    return "<div class='bg-scale-0 py-2 px-3 space-y-2 hover:bg-scale-2' role='menuitem'>" + html +
           "</div>";
  }
};

// Entries appear in the given order, each wrapped once; a Cv node renders with the tag it names
// and a Dv node as a div.
TEST_F(DropdownTest, EntriesKeepTheirOrderEachInItsOwnMenuItem) {
  auto node = dropdown.Dropdown(c.Cv("b", {"Act"}), {c.Dv({"one"}), c.Cv("a", {"two"})});
  EXPECT_EQ(Render(node), frame("<b>Act</b>", entry("<div>one</div>") + entry("<a>two</a>")));
}

TEST_F(DropdownTest, WithoutItemsTheMenuIsEmpty) {
  EXPECT_EQ(Render(dropdown.H({.Button = c.Cv("b", {"x"})})), frame("<b>x</b>", ""));
}

// The ellipsis variant builds its own round button around the vertical ellipsis icon.
TEST_F(DropdownTest, EllipsisButton) {
  std::string button =
      "<div class='hover:text-scale-10 inline-flex h-6 w-6 items-center justify-center border "
      "border-scale-5 rounded-full cursor-pointer text-scale-7'>" +
      Render(kit.Atoms.Icons.Icon->Icon("ellipsis-vertical")) + "</div>";
  EXPECT_EQ(Render(dropdown.EllipsisDropdown({c.Dv({"Delete"})})),
            frame(button, entry("<div>Delete</div>")));
}

}  // namespace
