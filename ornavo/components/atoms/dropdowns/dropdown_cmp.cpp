/*
 * Builds a dropdown from three nested layers: an outer box whose x-data holds the open flag, a
 * toggle around the clicked button that flips it, and an absolutely placed menu shown while it is
 * set. Every public entry ends in dropdown; the const H copies its record into the moving H, and
 * EllipsisDropdown gets its toggle from ellipsisToggle_.
 */
#include "ornavo/components/atoms/dropdowns/dropdown_cmp.hpp"

#include <utility>

namespace components::atoms::dropdowns {

using goc::Attr;
using goc::HTML;

HTML DropdownCmp::Dropdown(HTML button, std::vector<HTML> items) const {
  return H(DropdownMod{std::move(button), std::move(items)});
}

HTML DropdownCmp::EllipsisDropdown(std::vector<HTML> items) const {
  return dropdown(ellipsisToggle_.Get(*Component, [this] { return toggle(ellipsisButton()); }),
                  std::move(items));
}

// The copy is needed because the moving overload takes the button and the entries out of the
// record.
HTML DropdownCmp::H(const DropdownMod& mod) const { return H(DropdownMod(mod)); }

HTML DropdownCmp::H(DropdownMod&& mod) const {
  return dropdown(toggle(std::move(mod.Button)), std::move(mod.Items));
}

HTML DropdownCmp::ellipsisButton() const {
  return Component->H(
      "div",
      Attr{{"class",
            "hover:text-scale-10 inline-flex h-6 w-6 items-center justify-center border "
            "border-scale-5 rounded-full cursor-pointer text-scale-7"}},
      Icon->Icon("ellipsis-vertical"));
}

HTML DropdownCmp::toggle(HTML button) const {
  return Component->H("div",
                      Attr{{"class", "w-8 h-8 flex items-center justify-center"},
                           {"@click", "open = !open"},
                           {"role", "button"},
                           {"aria-haspopup", "menu"},
                           {"aria-expanded", "false"},
                           {"x-bind:aria-expanded", "open"}},
                      std::move(button));
}

// The toggle and the menu must both be children of the x-data box, or their expressions would have
// no open flag to read.
HTML DropdownCmp::dropdown(goc::Item toggle, std::vector<HTML> items) const {
  for (HTML& item : items) {
    item = Component->H(
        "div",
        Attr{{"class", "bg-scale-0 py-2 px-3 space-y-2 hover:bg-scale-2"}, {"role", "menuitem"}},
        std::move(item));
  }
  // A click inside the shown menu flips open back to false, so choosing an entry closes it.
  HTML menu = Component->H(
      "div",
      Attr{{"class", "absolute z-30 mt-8 px-2 -left-48 -top-8 w-48"},
           {"x-show", "open"},
           {"@click", "open = !open"}},
      Component->H(
          "div",
          Attr{{"class", "rounded-lg shadow-lg ring-1 ring-black ring-opacity-5 overflow-hidden"},
               {"role", "menu"}},
          std::move(items)));
  return Component->H("div",
                      Attr{{"class", "flex relative w-8 h-8"},
                           {"x-data", "{open:false}"},
                           {"@click.away", "open = false"}},
                      std::move(toggle), std::move(menu));
}

}  // namespace components::atoms::dropdowns
