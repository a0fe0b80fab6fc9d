#include <gtest/gtest.h>

#include "ornavo/kit.hpp"

namespace {

TEST(Kit, SubComponentsAreTheSlotObjects) {
  ornavo::Kit k = ornavo::New();
  const auto& button = k.Atoms.Buttons.Button;
  const auto& icon = k.Atoms.Icons.Icon;
  ASSERT_TRUE(button && icon && k.Component);
  EXPECT_EQ(k.Organisms.Tables.Table->Button, button);
  EXPECT_EQ(k.Organisms.Forms.Form->Button, button);
  EXPECT_EQ(k.Organisms.Forms.DeleteForm->Button, button);
  EXPECT_EQ(k.Organisms.Modals.Modal->Button, button);
  EXPECT_EQ(k.Atoms.Buttons.ButtonAlp->Button, button);
  EXPECT_EQ(k.Molecules.Popovers.Popover->ButtonAlp, k.Atoms.Buttons.ButtonAlp);
  for (const auto& holder : {k.Atoms.Buttons.Button->Icon, k.Atoms.Links.Link->Icon,
                             k.Atoms.Dropdowns.Dropdown->Icon, k.Atoms.Cells.BooleanCell->Icon,
                             k.Organisms.Navbars.DualNavbar->Icon, k.Organisms.Navmenus.Navmenu->Icon})
    EXPECT_EQ(holder, icon);
  EXPECT_EQ(k.Organisms.DuoCard.PeekDuoCard->Table, k.Organisms.Tables.Table);
  EXPECT_EQ(k.Organisms.Menus.Menu->Navbar, k.Molecules.Navbars.Navbar);
  EXPECT_EQ(k.Organisms.Tables.Table->Pagination, k.Atoms.Paginations.Pagination);
  EXPECT_EQ(k.Atoms.Inputs.TextInput->Component, k.Component);
  EXPECT_EQ(k.Organisms.Grids.KeyValueGrid->Component, k.Component);
  EXPECT_FALSE(k.Component->Data.Debug);
  EXPECT_EQ(k.Atoms.Inputs.FileInput->Field.Component, nullptr);
}

TEST(Kit, TwoKitsShareNothing) {
  ornavo::Kit a = ornavo::New();
  ornavo::Kit b = ornavo::New();
  EXPECT_NE(a.Component, b.Component);
  EXPECT_NE(a.Atoms.Buttons.Button, b.Atoms.Buttons.Button);
  EXPECT_NE(a.Organisms.Tables.Table, b.Organisms.Tables.Table);
}

}  // namespace
