#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/organisms/navbars/breadcrumb_item.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/message/message.hpp"
#include "src/lib/searcher/scope_item.hpp"
#include "src/srv/layouts/js_script.hpp"

namespace layouts {

// What one page hands the layout. A zero record is a valid input: no request, no content.
struct LayoutMod {
  // The request being answered; the development branches of the frame read its uid.
  const ctx::Context* Ctx = nullptr;
  goc::HTML Content;
  std::vector<std::shared_ptr<message::Message>> Messages;
  std::vector<std::shared_ptr<searcher::ScopeItem>> Scope;
  std::vector<JsScript> JsScripts;
  // Complete JSON members ("specifier": "url"), written into the import map as given.
  std::vector<std::string> ImportMap;
  // The page's own trail; the top bar puts "Home" in front of it.
  std::vector<std::shared_ptr<components::organisms::navbars::BreadcrumbItem>> BreadcrumbItems;
};

}  // namespace layouts
