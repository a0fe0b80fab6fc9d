/*
 * Draws a hover menu: a button with a bars icon and a panel of two columns, the configured menu on
 * the left and the page's breadcrumb trail on the right. H first checks that every menu and
 * breadcrumb entry is present, raising a KitPanic otherwise. It then nests the button and the
 * panel in a container whose client-side state open is set on mouse enter and cleared on mouse
 * leave, and the panel's x-show reads that state. The button, the menu column and the two shapes
 * of trail entry go through the members menuButton_, menus_, crumb_ and lastCrumb_.
 */
#include "ornavo/components/organisms/navbars/dual_navbar_cmp.hpp"

#include <utility>

#include "ornavo/goc/kit_panic.hpp"

namespace components::organisms::navbars {

using goc::Attr;
using goc::HTML;

namespace {

constexpr const char* kColumnTitleCss = "font-semibold text-gray-900 w-64 px-3 py-1";
constexpr const char* kEntryLinkCss =
    "text-sm font-medium text-gray-800 hover:text-blue-600 hover:bg-gray-100 px-3 py-2 rounded "
    "transition-colors block";

// Breaches are programming errors of the calling code: raise before anything is built.
void checkPreconditions(const DualNavbarMod& mod) {
  for (const auto& item : mod.MenuItems)
    if (!item) throw goc::KitPanic("Invalid Mod: navigation bar menu item is absent");
  for (const auto& item : mod.BreadcrumbItems)
    if (!item) throw goc::KitPanic("Invalid Mod: navigation bar breadcrumb item is absent");
}

// Joins each entry's Name and Url, the only fields the menu column draws, so menus with the same
// names and links give the same key; Key is left out.
std::string menuKey(const DualNavbarMod& mod) {
  std::string key;
  for (const auto& item : mod.MenuItems) {
    AppendKeyText(key, item->Name);
    AppendKeyText(key, item->Url);
  }
  return key;
}

}  // namespace

HTML DualNavbarCmp::H(const DualNavbarMod& mod) const {
  // Runs before anything else, so menuKey can dereference the entries without checking them.
  checkPreconditions(mod);
  // For example, OpenWhenCreated true gives x-data { open: true }.
  const std::string state = mod.OpenWhenCreated ? "true" : "false";
  return Component->H("div",
                      Attr{{"class", "relative"},
                           {"@mouseenter", "open = true"},
                           {"@mouseleave", "open = false"},
                           {"x-data", "{ open: " + state + " }"}},
                      menuButton_.Get(*Component, [this] { return menuButton(); }),
                      dropdownContent(mod));
}

HTML DualNavbarCmp::menuButton() const {
  return Component->Ccs("button",
                        "px-4 py-2 bg-white text-gray-700 rounded border hover:bg-gray-50 "
                        "transition-colors flex items-center justify-center",
                        {Icon->Icon("bars")});
}

HTML DualNavbarCmp::dropdownContent(const DualNavbarMod& mod) const {
  return Component->Das(
      Attr{{"class", "absolute left-0 min-w-max bg-white rounded-lg shadow-lg border z-50"},
           {"x-show", "open"},
           {"x-transition", ""}},
      {dropdownGrid(mod)});
}

HTML DualNavbarCmp::dropdownGrid(const DualNavbarMod& mod) const {
  // The menu comes from the configuration, the same on nearly every page; the trail names the
  // page's own rows, so only the menu is kept drawn.
  return Component->H("div", Attr{{"class", "flex flex-row p-6 divide-x divide-gray-200"}},
                      menus_.Get(*Component, menuKey(mod), [&] { return menuColumn(mod); }),
                      breadcrumbColumn(mod));
}

// The title comes first, then one entry per menu item in mod order.
HTML DualNavbarCmp::menuColumn(const DualNavbarMod& mod) const {
  Component::Nodes children{menuColumnTitle()};
  for (auto& entry : buildMenuLinks(mod)) children.push_back(std::move(entry));
  return Component->Dcs("flex flex-col space-y-2 pr-6 w-1/2", std::move(children));
}

HTML DualNavbarCmp::menuColumnTitle() const {
  return Component->Dcv(kColumnTitleCss, "Menu");
}

Component::Nodes DualNavbarCmp::buildMenuLinks(const DualNavbarMod& mod) const {
  Component::Nodes entries;
  entries.reserve(mod.MenuItems.size());
  for (const auto& item : mod.MenuItems) {
    if (!item) throw goc::KitPanic("Invalid Mod: navigation bar menu item is absent");
    entries.push_back(menuItem(*item));
  }
  return entries;
}

HTML DualNavbarCmp::menuItem(const menus::MenuItem& item) const {
  return Component->Dcs("flex pb-1 -ml-3", {menuItemContent(item)});
}

HTML DualNavbarCmp::menuItemContent(const menus::MenuItem& item) const {
  return Component->Dcs("grow pt-0.5 ml-3", {menuItemLink(item)});
}

HTML DualNavbarCmp::menuItemLink(const menus::MenuItem& item) const {
  return Component->Cav("a", Attr{{"class", kEntryLinkCss}, {"href", item.Url}}, {item.Name});
}

// The title comes first, then one entry per trail item in mod order; an empty trail gives the
// title alone.
HTML DualNavbarCmp::breadcrumbColumn(const DualNavbarMod& mod) const {
  Component::Nodes children{breadcrumbColumnTitle()};
  for (auto& entry : buildBreadcrumbLinks(mod)) children.push_back(std::move(entry));
  return Component->Dcs("flex flex-col space-y-2 pl-6 w-1/2", std::move(children));
}

HTML DualNavbarCmp::breadcrumbColumnTitle() const {
  return Component->Dcv(kColumnTitleCss, "Breadcrumb");
}

Component::Nodes DualNavbarCmp::buildBreadcrumbLinks(const DualNavbarMod& mod) const {
  Component::Nodes entries;
  entries.reserve(mod.BreadcrumbItems.size());
  // last is true only for the final index: with three entries, i = 2 gives 2 + 1 == 3.
  for (std::size_t i = 0; i < mod.BreadcrumbItems.size(); ++i) {
    const auto& item = mod.BreadcrumbItems[i];
    if (!item) throw goc::KitPanic("Invalid Mod: navigation bar breadcrumb item is absent");
    entries.push_back(breadcrumbItem(*item, i + 1 == mod.BreadcrumbItems.size()));
  }
  return entries;
}

HTML DualNavbarCmp::breadcrumbItem(const BreadcrumbItem& item, bool last) const {
  // Every entry of a trail is drawn the same but for its label and link.
  return (last ? lastCrumb_ : crumb_)
      .Get(
          *Component,
          [&](std::string label, std::string link) {
            // Label and link reach the drawing only as the lambda's own parameters, so everything
            // else it draws depends on last alone, which also picks the member used.
            return Component->Dcs(
                "flex", {breadcrumbDotContainer(last),
                         breadcrumbItemContent(BreadcrumbItem{std::move(label), std::move(link)})});
          },
          item.Label, item.Link);
}

HTML DualNavbarCmp::breadcrumbDotContainer(bool last) const {
  // The extra classes draw the line down to the next dot.
  std::string css = "relative";
  if (!last)
    css +=
        " after:absolute after:top-7 after:bottom-0 after:start-3.5 after:w-px "
        "after:-translate-x-[0.5px] after:bg-gray-200";
  return Component->Dcs(std::move(css), {breadcrumbDotWrapper()});
}

HTML DualNavbarCmp::breadcrumbDotWrapper() const {
  return Component->Dcs("relative z-10 flex h-7 w-7 mt-1.5 items-center justify-center",
                        {breadcrumbDot()});
}

HTML DualNavbarCmp::breadcrumbDot() const {
  return Component->Dcv("h-2 w-2 rounded-full bg-gray-400", "");
}

HTML DualNavbarCmp::breadcrumbItemContent(const BreadcrumbItem& item) const {
  return Component->Dcs("grow pt-0.5 pb-1 ml-4", {breadcrumbItemLink(item)});
}

// Both columns use the same link classes, kEntryLinkCss.
HTML DualNavbarCmp::breadcrumbItemLink(const BreadcrumbItem& item) const {
  return Component->Cav("a", Attr{{"class", kEntryLinkCss}, {"href", item.Link}}, {item.Label});
}

}  // namespace components::organisms::navbars
