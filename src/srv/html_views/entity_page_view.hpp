#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/srv/layouts/layout_mod.hpp"
#include "src/srv/sections/kind_pages.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The layout input of a page: the output's messages, search scope and request context as they
// are (the layout shows and narrows with them).
template <class Out>
layouts::LayoutMod PageMod(const Out& out) {
  layouts::LayoutMod mod;
  mod.Ctx = out.Ctx;
  mod.Messages = out.Extra.Messages;
  mod.Scope = out.Extra.Scope;
  return mod;
}

// The page's sections, stacked in the given order in one column.
template <class Out, class... Sections>
goc::HTML Tiling(const kit::Kit& kit, const Out& out, const Sections&... sections) {
  return kit.Component->Dcs("flex flex-col space-y-4", {sections.H(out)...});
}

inline std::shared_ptr<components::organisms::navbars::BreadcrumbItem> BreadcrumbItem(
    std::string label, std::string link) {
  return std::make_shared<components::organisms::navbars::BreadcrumbItem>(
      components::organisms::navbars::BreadcrumbItem{std::move(label), std::move(link)});
}

// The breadcrumb item of the list page of kind E, with no query whatever the request's.
template <class E>
void AppendListItem(const urlers::AppUrler& urler, layouts::LayoutMod& mod) {
  mod.BreadcrumbItems.push_back(BreadcrumbItem(std::string(sections::KindPages<E>::kListLabel),
                                               (urler.*sections::KindPages<E>::kList)({})));
}

}  // namespace html_views
