#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "src/lib/contexter/contexter.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/middlewares/session_middleware.hpp"
#include "src/lib/route/app_route.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

namespace route::testing {

// Sets the run mode in a fake environment for one test and puts back what was there.
class ScopedRunMode {
 public:
  ScopedRunMode(middlewares::testing::FakeOs& os, const char* mode) : os_(os) {
    if (auto found = os_.Env.find("ENV"); found != os_.Env.end()) old_ = found->second;
    os_.Env["ENV"] = mode;
  }
  ~ScopedRunMode() {
    if (old_) {
      os_.Env["ENV"] = *old_;
    } else {
      os_.Env.erase("ENV");
    }
  }
  ScopedRunMode(const ScopedRunMode&) = delete;
  ScopedRunMode& operator=(const ScopedRunMode&) = delete;

 private:
  middlewares::testing::FakeOs& os_;
  std::optional<std::string> old_;
};

// The services of the route base and an engine whose chain gives each request the uid "u1" and
// a session, as the application's chain does.
struct Stage {
  middlewares::testing::Env Env;
  std::shared_ptr<contexter::Contexter> Contexter = std::make_shared<contexter::Contexter>();
  std::shared_ptr<logger::Logger> Logger = std::make_shared<logger::Logger>();
  std::shared_ptr<dev_tool::DevTool> DevTool =
      std::make_shared<dev_tool::DevTool>(dev_tool::DevTool{
          .Config = Env.Config, .Logger = Logger, .Contexter = Contexter, .Data = {}});
  std::shared_ptr<AppRoute> App =
      std::make_shared<AppRoute>(AppRoute{.Layout = std::make_shared<page_frame::PageLayout>(),
                                          .DevTool = DevTool,
                                          .Config = Env.Config});
  engine::Engine Engine;

  Stage() {
    Logger->Contexter = Contexter;
    Env.Os->Env["SESSION_SECRET_KEY"] = "route-test-key";
    Engine.Use([](engine::Context& c) {
      c.Set("uid", std::string("u1"));
      c.Next();
    });
    Engine.Use(middlewares::SessionMiddleware{.Config = Env.Config}.Act());
  }

  engine::Response Send(std::string method, std::string target,
                        std::initializer_list<std::pair<std::string, std::string>> headers = {},
                        std::string body = "") const {
    return Engine.Handle(
        middlewares::testing::Req(std::move(method), std::move(target), headers, std::move(body)));
  }
};

// The "session" cookie that an answer sets, as a "Cookie" header value; empty when none.
inline std::string SessionCookieOf(const engine::Response& r) {
  for (const auto& field : r.headers.All("Set-Cookie")) {
    if (auto value = middlewares::testing::CookieValue(field, "session"))
      return "session=" + *value;
  }
  return "";
}

}  // namespace route::testing
