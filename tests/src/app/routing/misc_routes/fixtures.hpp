#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "src/lib/kit/kit.hpp"
#include "src/lib/op/op_store.hpp"
#include "src/srv/layouts/empty_layout.hpp"
#include "tests/src/lib/route/fixtures.hpp"

namespace misc_routes::testing {

// The route base's stage with what the login and operation pages hold.
struct MiscStage : route::testing::Stage {
  std::shared_ptr<kit::Kit> Kit = std::make_shared<kit::Kit>(kit::Make());
  std::shared_ptr<layouts::EmptyLayout> EmptyLayout = [this] {
    auto page = std::make_shared<layouts::Layout>();
    page->Kit = Kit;
    page->Config = Env.Config;
    page->DevTool = DevTool;
    auto layout = std::make_shared<layouts::EmptyLayout>();
    layout->Kit = Kit;
    layout->Layout = page;
    return layout;
  }();
  std::shared_ptr<op::OpStore> OpStore = std::make_shared<op::OpStore>();

  std::shared_ptr<op::Op> StoreOp(const std::string& id) {
    auto operation = std::make_shared<op::Op>();
    operation->Id = id;
    std::lock_guard lock(OpStore->Data.mu);
    OpStore->Data.opsMap[id] = operation;
    return operation;
  }

  // Keeps one flash in the session, as a form route does before it redirects.
  std::string CookieWithFlash() {
    Engine.GET("/keep-flash", [app = App](engine::Context& c) {
      app->SaveMessagesIntoSession(c, {std::make_shared<message::Message>(message::Message{
                                          .Title = "Pending", .Body = "", .Kind = "success"})});
      c.String(200, "kept");
    });
    return route::testing::SessionCookieOf(Send("GET", "/keep-flash"));
  }
};

// The body element of a page: what these routes build inside the bare layout.
inline std::string BodyOf(const std::string& page) {
  const auto begin = page.find("<body");
  const auto end = page.rfind("</body>");
  if (begin == std::string::npos || end == std::string::npos) return "";
  return page.substr(begin, end + 7 - begin);
}

}  // namespace misc_routes::testing
