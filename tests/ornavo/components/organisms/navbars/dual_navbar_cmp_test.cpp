/*
 * Checks DualNavbarCmp from a fresh kit. A hover-opened bar shows a bars icon button and a panel
 * with two columns: a Menu list of links and a Breadcrumb list of dots joined by a vertical line.
 * Menu item keys are never rendered, and labels and links are escaped. The tests also draw varied
 * bars through one kit, then again, and compare each result with a fresh kit's. This shows that
 * whatever the component keeps between calls never changes the output. Null menu or breadcrumb
 * entries raise goc::KitPanic.
 */
#include <gtest/gtest.h>

#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"
#include "ornavo/kit.hpp"
#include "tests/ornavo/components/takes_absent_mod.hpp"

namespace {

using kit_testing::TakesAbsentMod;

using components::organisms::menus::MenuItem;
using components::organisms::navbars::BreadcrumbItem;
using components::organisms::navbars::DualNavbarMod;
using goc::Render;

// Link classes shared by menu links and breadcrumb links.
const std::string kLinkCss =
    "text-sm font-medium text-gray-800 hover:text-blue-600 hover:bg-gray-100 px-3 py-2 rounded "
    "transition-colors block";
// Opening tag of each column's title div.
const std::string kTitle = "<div class='font-semibold text-gray-900 w-64 px-3 py-1'>";
// The vertical connector classes; every crumb but the last one carries them.
const std::string kLine =
    " after:absolute after:top-7 after:bottom-0 after:start-3.5 after:w-px "
    "after:-translate-x-[0.5px] after:bg-gray-200";

// Builds one expected breadcrumb entry; with last set, the connector classes are left out of the
// relative div.
std::string crumb(const std::string& label, const std::string& link, bool last) {
  return "<div class='flex'><div class='relative" + (last ? std::string() : kLine) +
         "'><div class='relative z-10 flex h-7 w-7 mt-1.5 items-center justify-center'>"
         "<div class='h-2 w-2 rounded-full bg-gray-400'></div></div></div>"
         "<div class='grow pt-0.5 pb-1 ml-4'><a class='" +
         kLinkCss + "' href='" + link + "'>" + label + "</a></div></div>";
}

TEST(DualNavbar, WholeBar) {
  ornavo::Kit k = ornavo::New();
  // Mod() gives a prepared mod to which menu and breadcrumb items are added.
  DualNavbarMod mod = k.Organisms.Navbars.DualNavbar->Mod();
  mod.MenuItems.push_back(std::make_shared<MenuItem>(MenuItem{"key-x", "Gardens", "/app/g"}));
  mod.BreadcrumbItems.push_back(std::make_shared<BreadcrumbItem>(BreadcrumbItem{"Home", "/"}));
  mod.BreadcrumbItems.push_back(
      std::make_shared<BreadcrumbItem>(BreadcrumbItem{"A&B", "/a?b='c'"}));
  std::string html = Render(k.Organisms.Navbars.DualNavbar->DualNavbar(mod));
  EXPECT_EQ(html,
            "<div @mouseenter='open = true' @mouseleave='open = false' class='relative' "
            "x-data='{ open: false }'>"
            "<button class='px-4 py-2 bg-white text-gray-700 rounded border hover:bg-gray-50 "
            "transition-colors flex items-center justify-center'>" +
                Render(k.Atoms.Icons.Icon->Icon("bars")) +
                "</button>"
                "<div class='absolute left-0 min-w-max bg-white rounded-lg shadow-lg border z-50' "
                "x-show='open' x-transition=''>"
                "<div class='flex flex-row p-6 divide-x divide-gray-200'>"
                "<div class='flex flex-col space-y-2 pr-6 w-1/2'>" +
                kTitle +
                "Menu</div><div class='flex pb-1 -ml-3'><div class='grow pt-0.5 ml-3'><a class='" +
                kLinkCss +
                "' href='/app/g'>Gardens</a></div></div></div>"
                "<div class='flex flex-col space-y-2 pl-6 w-1/2'>" +
                kTitle + "Breadcrumb</div>" + crumb("Home", "/", false) +
                crumb("A&amp;B", "/a?b=&#39;c&#39;", true) + "</div></div></div></div>");
  // The menu key "key-x" must not appear anywhere in the markup.
  EXPECT_EQ(html.find("key-x"), std::string::npos);
}

TEST(DualNavbar, EmptyListsOpenFlagAndLastDot) {
  ornavo::Kit k = ornavo::New();
  const auto& navbar = *k.Organisms.Navbars.DualNavbar;
  DualNavbarMod mod;
  // OpenWhenCreated only changes the initial open value in x-data.
  mod.OpenWhenCreated = true;
  std::string html = Render(navbar.H(mod));
  EXPECT_NE(html.find("x-data='{ open: true }'"), std::string::npos);
  // With empty lists, each column holds its title alone and closes right after it.
  EXPECT_NE(html.find(kTitle + "Menu</div></div>"), std::string::npos);
  EXPECT_NE(html.find(kTitle + "Breadcrumb</div></div>"), std::string::npos);

  // With three crumbs, the first two carry the connector and only the third omits it.
  for (int i = 0; i < 3; ++i)
    mod.BreadcrumbItems.push_back(std::make_shared<BreadcrumbItem>(BreadcrumbItem{"c", "/"}));
  html = Render(navbar.H(mod));
  EXPECT_NE(
      html.find(crumb("c", "/", false) + crumb("c", "/", false) + crumb("c", "/", true) + "</div>"),
      std::string::npos);
}

// Builds a mod from plain items, wrapping each in a shared_ptr in the given order.
DualNavbarMod navbarOf(std::vector<MenuItem> menu, std::vector<BreadcrumbItem> trail, bool open) {
  DualNavbarMod mod;
  for (auto& item : menu) mod.MenuItems.push_back(std::make_shared<MenuItem>(std::move(item)));
  for (auto& item : trail)
    mod.BreadcrumbItems.push_back(std::make_shared<BreadcrumbItem>(std::move(item)));
  mod.OpenWhenCreated = open;
  return mod;
}

// A bar whose menu was drawn before, for another bar or for the same, is the bar a kit that
// has drawn nothing yet gives, for bars that differ in any one input, also where their menu
// texts run together the same way.
TEST(DualNavbar, BarsWithAKeptMenuEqualFreshOnes) {
  ornavo::Kit k = ornavo::New();
  const auto& navbar = *k.Organisms.Navbars.DualNavbar;
  // Pairs of mods differ in one input or join their texts into the same string, for example
  // "Gardens" + "/app/g" against "Gardens/" + "app/g". A cache keyed on joined text would mix such
  // pairs up.
  const std::vector<DualNavbarMod> mods = {
      navbarOf({{"g", "Gardens", "/app/g"}, {"p", "Plants", "/app/p"}}, {{"Home", "/"}}, false),
      navbarOf({{"g", "Gardens", "/app/g"}}, {{"Home", "/"}, {"A&B", "/a?b='c'"}}, false),
      navbarOf({{"g", "Gardens", "/app/g"}}, {{"Home", "/"}, {"A&B", "/a?b='c'"}}, true),
      navbarOf({{"g", "Gardens", "/app/g"}}, {{"Home", "/"}, {"A&", "B/a?b='c'"}}, false),
      navbarOf({{"g", "Gardens/", "app/g"}}, {{"Home", "/"}}, false),
      navbarOf({}, {{"Home", "/"}, {"Gardens", "/app/g"}}, false),
      navbarOf({}, {{"", "/"}, {"Home", ""}}, false),
  };
  // The second round draws every mod again after all the others, so any kept menu is reused; each
  // result must still equal a fresh kit's.
  for (int round = 0; round < 2; ++round)
    for (const auto& mod : mods) {
      ornavo::Kit fresh = ornavo::New();
      EXPECT_EQ(Render(navbar.H(mod)), Render(fresh.Organisms.Navbars.DualNavbar->H(mod)));
    }
}

TEST(DualNavbar, AbsentModOrEntriesRaise) {
  ornavo::Kit k = ornavo::New();
  const auto& navbar = *k.Organisms.Navbars.DualNavbar;
  // Absent options cannot be passed at all.
  static_assert(!TakesAbsentMod<components::organisms::navbars::DualNavbarCmp>);
  DualNavbarMod mod;
  mod.MenuItems.push_back(nullptr);
  // A null menu entry raises from H.
  EXPECT_THROW(navbar.H(mod), goc::KitPanic);
  mod.MenuItems.clear();
  mod.BreadcrumbItems.push_back(nullptr);
  // A null breadcrumb entry raises just the same through DualNavbar.
  EXPECT_THROW(navbar.DualNavbar(mod), goc::KitPanic);
}

}  // namespace
