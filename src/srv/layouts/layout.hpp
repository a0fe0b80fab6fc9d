#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/page_frame/page_layout.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/layouts/layout_mod.hpp"
#include "src/srv/menus/top_menu.hpp"

namespace layouts {

// The frame of every application page: the head, the top bar, the page content and the hidden
// search palette. Keeps nothing between calls.
struct Layout : page_frame::PageLayout {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<menus::TopMenu> TopMenu;
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<dev_tool::DevTool> DevTool;

  // The whole document, element html.
  goc::HTML H(const LayoutMod& mod) const;

  goc::HTML head(const LayoutMod& mod) const;
  goc::HTML body(const LayoutMod& mod) const;
  goc::HTML main(const LayoutMod& mod) const;

  TAVORO_FIELDS(Kit, TopMenu, Config, DevTool)
};

}  // namespace layouts
