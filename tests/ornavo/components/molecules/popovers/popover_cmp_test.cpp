/*
 * Checks the popover molecule taken from a fresh kit. The expected markup is a relative div with
 * x-data holding open: false, the trigger icon button that toggles open, the shared transition
 * panel kPanel, and a padded content div. The trigger is rendered separately through ButtonAlp so
 * the expected strings use exactly what that atom draws. The width is written with px appended. An
 * unknown icon name raises fault::Raised.
 */
#include <gtest/gtest.h>

#include "ornavo/kit.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using goc::Render;

// The panel opening tag shared by every popover variant; attributes appear in sorted order, as the
// renderer writes them.
const std::string kPanel =
    "<div @click.away='open = false' class='absolute top-0 right-0 mt-8 bg-white border "
    "border-gray-200 rounded-lg shadow-lg z-10' x-show='open' "
    "x-transition:enter='transition ease-out duration-200' "
    "x-transition:enter-end='opacity-100 transform scale-100' "
    "x-transition:enter-start='opacity-0 transform scale-95' "
    "x-transition:leave='transition ease-in duration-150' "
    "x-transition:leave-end='opacity-0 transform scale-95' "
    "x-transition:leave-start='opacity-100 transform scale-100'>";

TEST(Popover, FixedWidthPopoverWithThePlainTrigger) {
  ornavo::Kit k = ornavo::New();
  const auto& alp = *k.Atoms.Buttons.ButtonAlp;
  // The trigger's click expression flips open, which drives the panel's x-show.
  std::string trigger = Render(alp.SecondaryIconLink("clock-rotate-left", "open = !open"));
  EXPECT_NE(trigger.find("@click='open = !open'"), std::string::npos);
  EXPECT_EQ(Render(k.Molecules.Popovers.Popover->IconPopoverWithFixedWidth(
                "clock-rotate-left", goc::H("p", "history"), "320")),
            "<div class='relative' x-data='{ open: false }'>" + trigger + kPanel +
                "<div class='p-4' style='width: 320px;'><p>history</p></div></div></div>");
}

TEST(Popover, GhostlyPopoverHasNoWidth) {
  ornavo::Kit k = ornavo::New();
  std::string trigger =
      Render(k.Atoms.Buttons.ButtonAlp->GhostlyTertiaryIconLink("user", "open = !open"));
  EXPECT_NE(trigger.find("text-gray-500 hover:text-gray-700"), std::string::npos);
  // The ghostly variant uses the tertiary ghost trigger and draws its content div with no style
  // attribute.
  EXPECT_EQ(Render(k.Molecules.Popovers.Popover->GhostlyIconPopover("user", goc::H("i"))),
            "<div class='relative' x-data='{ open: false }'>" + trigger + kPanel +
                "<div class='p-4'><i></i></div></div></div>");
}

TEST(Popover, WidthIsWrittenUnchangedAndUnknownIconsRaise) {
  ornavo::Kit k = ornavo::New();
  const auto& popover = *k.Molecules.Popovers.Popover;
  // The width text is written as given followed by px, so "20px" comes out as "20pxpx".
  EXPECT_NE(Render(popover.H({goc::H("b"), goc::H("i"), "20px"})).find("style='width: 20pxpx;'"),
            std::string::npos);
  // The icon lookup raises as soon as the popover is built, before anything is rendered.
  EXPECT_THROW(popover.GhostlyIconPopover("no-such-icon", goc::H("i")), fault::Raised);
}

}  // namespace
