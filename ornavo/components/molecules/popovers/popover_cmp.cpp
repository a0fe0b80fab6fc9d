/*
 * Builds a popover: a trigger and a floating panel inside one wrapper whose browser-side state
 * holds an open flag. The trigger flips the flag with the shared toggle script. The panel shows
 * only while the flag is set, closes on a click outside it and animates with PanelTransitions. The
 * two shortcut methods each pick a button style and pass a filled PopoverMod to H.
 */
#include "ornavo/components/molecules/popovers/popover_cmp.hpp"

#include <utility>

namespace components::molecules::popovers {

using goc::Attr;
using goc::HTML;

namespace {

// Script every trigger runs on click; it relies on the open flag declared by the wrapper in H.
constexpr const char* kToggle = "open = !open";

}  // namespace

HTML PopoverCmp::IconPopoverWithFixedWidth(std::string icon, HTML content,
                                           std::string width) const {
  return H(PopoverMod{iconButton(std::move(icon)), std::move(content), std::move(width)});
}

HTML PopoverCmp::GhostlyIconPopover(std::string icon, HTML content) const {
  return H(PopoverMod{ghostlyIconButton(std::move(icon)), std::move(content), ""});
}

HTML PopoverCmp::iconButton(std::string icon) const {
  return ButtonAlp->SecondaryIconLink(std::move(icon), kToggle);
}

HTML PopoverCmp::ghostlyIconButton(std::string icon) const {
  return ButtonAlp->GhostlyTertiaryIconLink(std::move(icon), kToggle);
}

Attr PopoverCmp::PanelTransitions() {
  return Attr{{"x-transition:enter", "transition ease-out duration-200"},
              {"x-transition:enter-start", "opacity-0 transform scale-95"},
              {"x-transition:enter-end", "opacity-100 transform scale-100"},
              {"x-transition:leave", "transition ease-in duration-150"},
              {"x-transition:leave-start", "opacity-100 transform scale-100"},
              {"x-transition:leave-end", "opacity-0 transform scale-95"}};
}

// Copies the mod so the moving overload can take its parts while the caller's mod stays intact.
HTML PopoverCmp::H(const PopoverMod& mod) const { return H(PopoverMod(mod)); }

HTML PopoverCmp::H(PopoverMod&& mod) const {
  const auto& c = *Component;
  Attr inner{{"class", "p-4"}};
  // For example Width "240" yields style "width: 240px;"; an empty width leaves the panel its
  // natural width.
  if (!mod.Width.empty()) inner["style"] = "width: " + mod.Width + "px;";
  HTML innerWrapper = c.Cas("div", std::move(inner), {std::move(mod.Content)});
  Attr panel = PanelTransitions();
  panel.Set("x-show", "open");
  panel.Set("@click.away", "open = false");
  panel.Set(
      "class",
      "absolute top-0 right-0 mt-8 bg-white border border-gray-200 rounded-lg shadow-lg z-10");
  HTML outerWrapper = c.Cas("div", std::move(panel), {std::move(innerWrapper)});
  // The wrapper declares open as false, so each popover starts closed and keeps its own flag;
  // relative positioning anchors the absolute panel at its top right.
  return c.Cas("div", Attr{{"x-data", "{ open: false }"}, {"class", "relative"}},
               {std::move(mod.Button), std::move(outerWrapper)});
}

}  // namespace components::molecules::popovers
