#pragma once

#include <memory>
#include <string>

#include "ornavo/goc/html.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/message/message.hpp"
#include "src/lib/page_frame/page_layout.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/layouts/layout_mod.hpp"
#include "src/srv/layouts/layout_parts.hpp"
#include "src/srv/menus/top_menu.hpp"

namespace layouts {

// The frame of every application page: the head, the top bar (menu, breadcrumb, messages and,
// while developing, the development widget), the page content and the hidden search palette.
// Keeps nothing of a request between calls; the parts that are the same on every page of a
// production run are drawn once and lent to every page.
struct Layout : page_frame::PageLayout {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<menus::TopMenu> TopMenu;
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<dev_tool::DevTool> DevTool;
  // Not wired: the fixed parts this layout has drawn.
  LayoutParts Data;

  // The whole document, element html.
  goc::HTML H(const LayoutMod& mod) const;
  // The same, taking the page content over instead of copying it.
  goc::HTML H(LayoutMod&& mod) const;

  // Document frame and head.
  goc::HTML head(const LayoutMod& mod) const;
  goc::HTML body(const LayoutMod& mod) const;
  goc::HTML main(const LayoutMod& mod) const;

  // Top bar. Raises "Cannot render message icon" when the top message has an unknown kind.
  goc::HTML topBar(const LayoutMod& mod) const;
  goc::HTML topBarContent(const LayoutMod& mod) const;
  goc::HTML topBarLeftContent(const LayoutMod& mod) const;
  goc::HTML logoContainer() const;
  goc::HTML LogoImg() const;
  goc::HTML navbar(const LayoutMod& mod) const;
  // The empty node when there is no message.
  goc::HTML topBarCenterContent(const LayoutMod& mod) const;
  // The first failure, else the first message; none when there is no message.
  std::shared_ptr<message::Message> topMessage(const LayoutMod& mod) const;
  goc::HTML topBarRightContent(const LayoutMod& mod) const;
  goc::HTML messageButton(const LayoutMod& mod) const;
  goc::HTML messageButtonBody(const LayoutMod& mod) const;
  goc::HTML renderMessage(const message::Message& message) const;
  goc::HTML messageElement(const message::Message& message, const std::string& icon,
                           const std::string& iconColor) const;
  goc::HTML logoutLink() const;

  // Development widget (development and test environments).
  goc::HTML debugLink(const ctx::Context& c) const;
  goc::HTML debugComponent(const ctx::Context& c) const;
  goc::HTML lostConnectionIndicator() const;
  goc::HTML debugHoverMenu(const ctx::Context& c) const;
  goc::HTML debugMenuContent(const ctx::Context& c) const;
  goc::HTML debugMenuItem(const std::string& label, const std::string& link,
                          const std::string& icon) const;

  // Search palette: the hidden dialog the browser component "search" drives.
  goc::HTML search(const LayoutMod& mod) const;
  goc::HTML fadedBackground() const;
  goc::HTML modalContainer(const LayoutMod& mod) const;
  goc::HTML modalOuter(const LayoutMod& mod) const;
  goc::HTML modal(const LayoutMod& mod) const;
  goc::HTML modalContent(const LayoutMod& mod) const;
  goc::HTML searchInput() const;
  goc::HTML searchKinds() const;
  goc::HTML searchKind() const;
  goc::HTML searchKindText() const;
  goc::HTML results() const;
  goc::HTML result() const;
  goc::HTML text() const;
  // The page's scope as a JSON array of {"name": ..., "value": ...} objects.
  std::string dataScope(const LayoutMod& mod) const;

  TAVORO_FIELDS(Kit, TopMenu, Config, DevTool, Data)

 private:
  goc::HTML document(const LayoutMod& mod, goc::HTML content) const;
  goc::HTML bodyOf(goc::Item topBar, goc::HTML main, goc::Item search) const;
  goc::HTML mainOf(goc::HTML content) const;
  goc::HTML topBarAround(goc::HTML content) const;
  goc::HTML topBarContentOf(goc::Item left, goc::Item center, goc::Item right) const;
};

}  // namespace layouts
