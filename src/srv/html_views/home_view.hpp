#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/home_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/home/gardens_section.hpp"
#include "src/srv/sections/home/grid_section.hpp"
#include "src/srv/sections/home/title_section.hpp"

namespace html_views {

// The home page: its title, the count cards and the gardens' place, in one column of the
// page layout. Its trail is the layout's "Home" alone.
struct HomeView {
  std::shared_ptr<sections::home::GardensSection> GardensSection;
  std::shared_ptr<sections::home::GridSection> GridSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::home::TitleSection> TitleSection;

  goc::HTML H(const maes::HomeMaeOut& out) const;
  goc::HTML tiling(const maes::HomeMaeOut& out) const;

  TAVORO_FIELDS(GardensSection, GridSection, Kit, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, HomeView);
