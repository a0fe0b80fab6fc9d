/*
 * Renders a view's tiling as the page content inside the shared layout's frame.
 */
#include "src/srv/layouts/tiled_layout.hpp"

#include <utility>

namespace layouts {

goc::HTML TiledLayout::H(goc::HTML tiling, LayoutMod mod) const {
  // Replaces any content the caller already put in mod.
  mod.Content = std::move(tiling);
  return Layout->H(std::move(mod));
}

}  // namespace layouts
