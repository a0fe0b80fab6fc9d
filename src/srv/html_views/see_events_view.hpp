#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/see_events_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/see_events/form_section.hpp"
#include "src/srv/sections/see_events/see_section.hpp"
#include "src/srv/sections/see_events/title_section.hpp"

namespace html_views {

// The events page: its heading, the list of events and a form without fields; the trail is "Home"
// alone.
struct SeeEventsView {
  std::shared_ptr<sections::see_events::FormSection> FormSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::see_events::SeeSection> SeeSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::see_events::TitleSection> TitleSection;

  TAVORO_FIELDS(FormSection, Kit, SeeSection, TiledLayout, TitleSection)

  goc::HTML H(const maes::SeeEventsMaeOut& out) const;
  goc::HTML tiling(const maes::SeeEventsMaeOut& out) const;
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, SeeEventsView);
