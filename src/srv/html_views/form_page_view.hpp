#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ornavo/components/organisms/navbars/breadcrumb_item.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/html_views/page_mod.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The view of an entity's creation or edit page: the title and form sections of the page's
// package, under the trail "<ListLabel>" (to the list page, ListUrl of AppUrler) then Step
// ("New" or "Edit", to "#"). The trail names no entity, also on the edit page.
template <class Out, class Title, class Form, table::Literal ListLabel, auto ListUrl,
          table::Literal Step>
struct FormPageView {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<Form> FormSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<Title> TitleSection;

  TAVORO_FIELDS(AppUrler, FormSection, Kit, TiledLayout, TitleSection)

  goc::HTML H(const Out& out) const {
    layouts::LayoutMod mod = PageMod(out.Extra, out.Ctx);
    configureBreadcrumb(out, mod);
    return TiledLayout->H(tiling(out), std::move(mod));
  }

  goc::HTML tiling(const Out& out) const {
    return Kit->Component->Dcs("flex flex-col space-y-4",
                               {TitleSection->H(out), FormSection->H(out)});
  }

  void configureBreadcrumb(const Out& /*out*/, layouts::LayoutMod& mod) const {
    using Item = components::organisms::navbars::BreadcrumbItem;
    mod.BreadcrumbItems.push_back(std::make_shared<Item>(
        Item{.Label = std::string(ListLabel.View()), .Link = ((*AppUrler).*ListUrl)({})}));
    mod.BreadcrumbItems.push_back(
        std::make_shared<Item>(Item{.Label = std::string(Step.View()), .Link = "#"}));
  }
};

}  // namespace html_views
