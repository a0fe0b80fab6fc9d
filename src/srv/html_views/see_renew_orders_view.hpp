/*
 * Declares the renew-orders view as a struct of shared pointers to four sections, the component
 * kit and the tiled layout. H gives the layout the result of tiling, which renders every section
 * from the same SeeRenewOrdersMaeOut and stacks them in one column.
 */
#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/see_renew_orders_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/see_renew_orders/form_section.hpp"
#include "src/srv/sections/see_renew_orders/previous_orders_section.hpp"
#include "src/srv/sections/see_renew_orders/see_section.hpp"
#include "src/srv/sections/see_renew_orders/title_section.hpp"

namespace html_views {

// The renew-orders page: its heading, an empty part, the wizard and an empty part; the trail is
// "Home" alone.
struct SeeRenewOrdersView {
  std::shared_ptr<sections::see_renew_orders::FormSection> FormSection;
  std::shared_ptr<kit::Kit> Kit;
  // Rendered last, below FormSection, although declared before SeeSection.
  std::shared_ptr<sections::see_renew_orders::PreviousOrdersSection> PreviousOrdersSection;
  std::shared_ptr<sections::see_renew_orders::SeeSection> SeeSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::see_renew_orders::TitleSection> TitleSection;

  // Names each of the six members above.
  TAVORO_FIELDS(FormSection, Kit, PreviousOrdersSection, SeeSection, TiledLayout, TitleSection)

  goc::HTML H(const maes::SeeRenewOrdersMaeOut& out) const;
  goc::HTML tiling(const maes::SeeRenewOrdersMaeOut& out) const;
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, SeeRenewOrdersView);
