/*
 * Declares the storage view as a struct of shared pointers to the component kit, the overview and
 * title sections and the tiled layout. H passes the layout the result of tiling, which puts the
 * title section above the overview section, both rendered from one MaeOut.
 */
#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/overview_storage_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/overview_storage/overview_section.hpp"
#include "src/srv/sections/overview_storage/title_section.hpp"

namespace html_views {

// The storage page: its heading and an empty part; the trail is "Home" alone.
struct OverviewStorageView {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::overview_storage::OverviewSection> OverviewSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::overview_storage::TitleSection> TitleSection;

  // Names each of the four members above.
  TAVORO_FIELDS(Kit, OverviewSection, TiledLayout, TitleSection)

  goc::HTML H(const maes::OverviewStorageMaeOut& out) const;
  goc::HTML tiling(const maes::OverviewStorageMaeOut& out) const;
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, OverviewStorageView);
