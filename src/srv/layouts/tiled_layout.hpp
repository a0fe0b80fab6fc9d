#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/layouts/layout.hpp"
#include "src/srv/layouts/layout_mod.hpp"

namespace layouts {

// What every page view renders through: the view's column of sections as the page content.
struct TiledLayout {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<layouts::Layout> Layout;

  goc::HTML H(goc::HTML tiling, LayoutMod mod) const;

  TAVORO_FIELDS(Kit, Layout)
};

}  // namespace layouts
