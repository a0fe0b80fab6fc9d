#pragma once

#include <memory>
#include <string>

#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/components/component.hpp"
#include "ornavo/components/markup_cache.hpp"
#include "ornavo/components/markup_once.hpp"
#include "ornavo/components/organisms/navbars/dual_navbar_mod.hpp"
#include "ornavo/components/stencil_once.hpp"

namespace components::organisms::navbars {

struct DualNavbarCmp {
  std::shared_ptr<const components::Component> Component;
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;

  DualNavbarMod Mod() const { return {}; }
  goc::HTML DualNavbar(const DualNavbarMod& mod) const { return H(mod); }
  // The menu button and its two-column panel; raises when mod or one of its entries is absent.
  goc::HTML H(const DualNavbarMod& mod) const;

  goc::HTML menuButton() const;
  goc::HTML dropdownContent(const DualNavbarMod& mod) const;
  goc::HTML dropdownGrid(const DualNavbarMod& mod) const;
  goc::HTML menuColumn(const DualNavbarMod& mod) const;
  goc::HTML menuColumnTitle() const;
  Component::Nodes buildMenuLinks(const DualNavbarMod& mod) const;
  goc::HTML menuItem(const menus::MenuItem& item) const;
  goc::HTML menuItemContent(const menus::MenuItem& item) const;
  goc::HTML menuItemLink(const menus::MenuItem& item) const;
  goc::HTML breadcrumbColumn(const DualNavbarMod& mod) const;
  goc::HTML breadcrumbColumnTitle() const;
  Component::Nodes buildBreadcrumbLinks(const DualNavbarMod& mod) const;
  goc::HTML breadcrumbItem(const BreadcrumbItem& item, bool last) const;
  goc::HTML breadcrumbDotContainer(bool last) const;
  goc::HTML breadcrumbDotWrapper() const;
  goc::HTML breadcrumbDot() const;
  goc::HTML breadcrumbItemContent(const BreadcrumbItem& item) const;
  goc::HTML breadcrumbItemLink(const BreadcrumbItem& item) const;

 private:
  // The menu button, the same on every page.
  MarkupOnce menuButton_;
  // Menu columns, keyed by their entries.
  MarkupCache menus_;
  // An entry of the trail, and its last entry (no line down to a next dot).
  StencilOnce crumb_;
  StencilOnce lastCrumb_;
};

}  // namespace components::organisms::navbars
