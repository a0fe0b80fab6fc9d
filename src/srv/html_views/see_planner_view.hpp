/*
 * Declares the planner view as a struct of shared pointers to three sections, the component kit
 * and the tiled layout. H hands the layout the result of tiling, which stacks TitleSection,
 * SeeSection and FormSection in that order, each rendered from the same SeePlannerMaeOut.
 */
#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/see_planner_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/see_planner/form_section.hpp"
#include "src/srv/sections/see_planner/see_section.hpp"
#include "src/srv/sections/see_planner/title_section.hpp"

namespace html_views {

// The planner page: its heading, an empty part and a form without fields; the trail is "Home"
// alone.
struct SeePlannerView {
  std::shared_ptr<sections::see_planner::FormSection> FormSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::see_planner::SeeSection> SeeSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::see_planner::TitleSection> TitleSection;

  // Names each of the five members above.
  TAVORO_FIELDS(FormSection, Kit, SeeSection, TiledLayout, TitleSection)

  goc::HTML H(const maes::SeePlannerMaeOut& out) const;
  goc::HTML tiling(const maes::SeePlannerMaeOut& out) const;
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, SeePlannerView);
