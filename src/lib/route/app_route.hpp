#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/fault/error_value.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/message/message.hpp"
#include "src/lib/out_extra/out_extra.hpp"
#include "src/lib/page_frame/page_layout.hpp"
#include "src/lib/reflect/fields.hpp"

namespace route {

using Messages = std::vector<std::shared_ptr<message::Message>>;
// Builds the page's tree; called once per rendered page.
using View = std::function<goc::HTML()>;

// What every page route does around its action: remember where the request came from, show a
// page, carry messages over a redirect as session flashes, redirect, or give up on an error.
// The request must have passed through the session middleware.
struct AppRoute {
  std::shared_ptr<page_frame::PageLayout> Layout;
  std::shared_ptr<dev_tool::DevTool> DevTool;
  std::shared_ptr<config::Config> Config;

  // Answers with the page: the action's messages and the pending flashes go into extra first,
  // so the view shows both; then "<!DOCTYPE html>\n" and the tree, status 200.
  void RenderView(engine::Context& c, const View& view, out_extra::OutExtra& extra) const;
  // Copies of the action's messages followed by the session's flashes, which are taken (and
  // the session saved; a failed save raises).
  Messages CombineMessages(engine::Context& c, const Messages& messages) const;
  // Keeps the messages as flashes (kind "|" title) for the next page; a failed save raises.
  void SaveMessagesIntoSession(engine::Context& c, const Messages& messages) const;
  // 302 to the query "redirect", else the posted "_redirect" (each only when it is a path on
  // this server), else the display page of extra's operation, else location.
  void Redirect(engine::Context& c, const out_extra::OutExtra* extra,
                const std::string& location) const;
  void PopulateInContext(const engine::Context& c, in_context::InContext& inContext) const;
  // The query value "id", empty when absent.
  std::string GetId(const engine::Context& c) const;
  // Only the invalid-form error itself (not one that wraps it) lets the form page show again.
  bool CanRenderView(const fault::ErrorPtr& err) const;
  // Raises err unchanged (the recovery middleware answers); nothing when there is none.
  void RenderError(engine::Context& c, const fault::ErrorPtr& err) const;

  TAVORO_FIELDS(Layout, DevTool, Config)

 private:
  void keepDebugTree(const goc::HTML& tree) const;
};

}  // namespace route
