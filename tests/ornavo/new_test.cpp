/*
 * Checks that ornavo::New fills every shared-pointer slot of a kit, that sub-components hold the
 * very objects stored in the kit's own slots, and that two kits built by separate calls share none
 * of them. countSlots walks the kit's aggregate fields with Boost.PFR. It counts any field with
 * use_count() as a slot and descends into every other field as a nested group.
 */
#include <gtest/gtest.h>

#include <boost/pfr/core.hpp>

#include "ornavo/kit.hpp"

namespace {

// Counts the slots of a kit group, and the empty ones among them.
template <class Group>
void countSlots(const Group& group, int& slots, int& empty) {
  boost::pfr::for_each_field(group, [&](const auto& field) {
    // Only shared pointers answer use_count(), so this picks out slots. Any other field is taken
    // to be a group and must itself be an aggregate that PFR can walk.
    if constexpr (requires { field.use_count(); }) {
      ++slots;
      // A shared pointer converts to false when it holds nothing, so each null slot adds one here.
      if (!field) ++empty;
    } else {
      countSlots(field, slots, empty);
    }
  });
}

TEST(Kit, EverySlotHoldsAPart) {
  const ornavo::Kit k = ornavo::New();
  int slots = 0, empty = 0;
  countSlots(k, slots, empty);
  // A high slot count shows that the walk reached the nested groups. Without it, an empty count of
  // 0 would prove little.
  EXPECT_GT(slots, 60);
  EXPECT_EQ(empty, 0);
}

TEST(Kit, SubComponentsAreTheSlotObjects) {
  ornavo::Kit k = ornavo::New();
  const auto& button = k.Atoms.Buttons.Button;
  const auto& icon = k.Atoms.Icons.Icon;
  // Stops the test before the dereferences below if any of these slots is null.
  ASSERT_TRUE(button && icon && k.Component);
  EXPECT_EQ(k.Organisms.Tables.Table->Button, button);
  EXPECT_EQ(k.Organisms.Forms.Form->Button, button);
  EXPECT_EQ(k.Organisms.Forms.DeleteForm->Button, button);
  EXPECT_EQ(k.Organisms.Modals.Modal->Button, button);
  EXPECT_EQ(k.Atoms.Buttons.ButtonAlp->Button, button);
  EXPECT_EQ(k.Molecules.Popovers.Popover->ButtonAlp, k.Atoms.Buttons.ButtonAlp);
  // Each holder is a copy of a shared pointer, so EXPECT_EQ compares which object it points to,
  // not the object's contents.
  for (const auto& holder :
       {k.Atoms.Buttons.Button->Icon, k.Atoms.Links.Link->Icon, k.Atoms.Dropdowns.Dropdown->Icon,
        k.Atoms.Cells.BooleanCell->Icon, k.Organisms.Navbars.DualNavbar->Icon,
        k.Organisms.Navmenus.Navmenu->Icon})
    EXPECT_EQ(holder, icon);
  EXPECT_EQ(k.Organisms.DuoCard.PeekDuoCard->Table, k.Organisms.Tables.Table);
  EXPECT_EQ(k.Organisms.Menus.Menu->Navbar, k.Molecules.Navbars.Navbar);
  EXPECT_EQ(k.Organisms.Tables.Table->Pagination, k.Atoms.Paginations.Pagination);
  const auto& table = *k.Organisms.Tables.Table;
  const auto& inputs = k.Atoms.Inputs;
  EXPECT_EQ(table.TextInput, inputs.TextInput);
  EXPECT_EQ(table.BooleanInput, inputs.BooleanInput);
  EXPECT_EQ(table.SelectInput, inputs.SelectInput);
  EXPECT_EQ(table.SelectInputAlp, inputs.SelectInputAlp);
  EXPECT_EQ(table.IntegerInput, inputs.IntegerInput);
  EXPECT_EQ(table.Dropdown, k.Atoms.Dropdowns.Dropdown);
  EXPECT_EQ(table.Header, k.Atoms.Headers.Header);
  EXPECT_EQ(k.Organisms.Forms.Form->SelectInputAlp, inputs.SelectInputAlp);
  EXPECT_EQ(inputs.RichTextInput->Resource, k.Atoms.Resources.Resource);
  EXPECT_EQ(k.Organisms.DuoCard.PeekDuoCard->DuoCardBody, k.Atoms.CardBodies.DuoCardBody);
  for (const auto& holder : {k.Organisms.Forms.DeleteForm->Link, k.Organisms.Navbars.Navbar->Link,
                             k.Organisms.Grids.IconCardGrid->Link})
    EXPECT_EQ(holder, k.Atoms.Links.Link);
  EXPECT_EQ(k.Atoms.Inputs.TextInput->Component, k.Component);
  EXPECT_EQ(k.Organisms.Grids.KeyValueGrid->Component, k.Component);
  // A freshly built kit starts with debugging off.
  EXPECT_FALSE(k.Component->Data.Debug);
  EXPECT_EQ(k.Atoms.Inputs.FileInput->Field.Component, nullptr);
}

// Pointer inequality means each New call builds its own objects rather than handing out shared
// ones.
TEST(Kit, TwoKitsShareNothing) {
  ornavo::Kit a = ornavo::New();
  ornavo::Kit b = ornavo::New();
  EXPECT_NE(a.Component, b.Component);
  EXPECT_NE(a.Atoms.Buttons.Button, b.Atoms.Buttons.Button);
  EXPECT_NE(a.Organisms.Tables.Table, b.Organisms.Tables.Table);
}

}  // namespace
