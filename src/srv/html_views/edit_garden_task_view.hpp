/*
 * Declares the garden task edit view, a struct of shared pointers to the URL builder, the form and
 * title sections, the component kit and the tiled layout. Its one method H turns an
 * EditGardenTaskMaeOut into the page's HTML.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/edit_garden_task_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/edit_garden_task/form_section.hpp"
#include "src/srv/sections/edit_garden_task/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The edit garden task page.
struct EditGardenTaskView {
  // AppUrler, Kit and TiledLayout are the members EntityFormView reads from a view, so this struct
  // can be passed to it.
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<sections::edit_garden_task::FormSection> FormSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::edit_garden_task::TitleSection> TitleSection;

  goc::HTML H(const maes::EditGardenTaskMaeOut& out) const;

  TAVORO_FIELDS(AppUrler, FormSection, Kit, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, EditGardenTaskView);
