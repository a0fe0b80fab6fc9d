#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ornavo/goc/render.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/srv/layouts/layout.hpp"
#include "src/srv/menus/top_menu.hpp"
#include "src/srv/urlers/app_urler.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace layouts::testing {

// A request context that answers only "uid".
struct RequestUid : ctx::Context {
  std::any uid;
  explicit RequestUid(std::string id) : uid(std::move(id)) {}
  const std::any* Value(std::string_view key) const override {
    return key == "uid" ? &uid : nullptr;
  }
};

// The page layout over the test stack of one environment (with a project file, so the
// development links can be built).
struct LayoutBench {
  router::testing::Stack Stack;
  std::shared_ptr<kit::Kit> Kit = std::make_shared<kit::Kit>(kit::Make());
  std::shared_ptr<layouts::Layout> Layout = std::make_shared<layouts::Layout>();

  explicit LayoutBench(const std::string& env) : Stack(env) {
    Layout->Kit = Kit;
    Layout->TopMenu = std::make_shared<menus::TopMenu>(
        menus::TopMenu{.AppUrler = std::make_shared<urlers::AppUrler>(), .Kit = Kit});
    Layout->Config = Stack.Config;
    Layout->DevTool = Stack.DevTool;
  }

  std::string Icon(const std::string& name) const {
    return goc::Render(Kit->Atoms.Icons.Icon->Icon(name));
  }
};

// The child elements of a node, whether given one by one or as a list.
inline std::size_t ChildElements(const goc::HTML& node) {
  std::size_t n = 0;
  for (const goc::Item& item : node.Attrs) {
    if (std::holds_alternative<goc::HTML>(item.value())) ++n;
    if (const auto* list = std::get_if<std::vector<goc::HTML>>(&item.value())) n += list->size();
  }
  return n;
}

}  // namespace layouts::testing
