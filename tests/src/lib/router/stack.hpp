/*
 * Builds, in a test helper, the services that RootRouter needs on top of a fake operating system
 * whose environment and files are plain maps. Stack's members are initialized in declaration
 * order, so each initializer can use the members above it: Config reads Os, Logger reads
 * Contexter, and DevTool, the layouts and the middlewares read Config, Logger and DevTool. The
 * constructor body runs after all of them and fills in the environment keys and a config file on
 * the shared fake OS, which the services then read through their pointers. MountEverywhere leaves
 * RootRouter with no null router slot and puts the given router in MiscRouter.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/fault/plain_error.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/contexter/contexter.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/middlewares/devt_middleware.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/middlewares/recovery_middleware.hpp"
#include "src/lib/middlewares/session_middleware.hpp"
#include "src/lib/middlewares/uid_middleware.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/router/root_router.hpp"
#include "src/lib/special_views/error_view.hpp"
#include "src/lib/uuider/uuider.hpp"
#include "src/srv/layouts/empty_layout.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

namespace router::testing {

using MapOs = middlewares::testing::FakeOs;

// Hands the logger the same Contexter that the Stack keeps, so both read one shared context store.
inline std::shared_ptr<logger::Logger> makeLogger(std::shared_ptr<contexter::Contexter> reader) {
  auto logger = std::make_shared<logger::Logger>();
  logger->Contexter = std::move(reader);
  return logger;
}

// Every service the root router needs, wired by hand the way the container wires them.
struct Stack {
  // Declaration order matters: every member below is built after this one and may read it.
  std::shared_ptr<MapOs> Os = std::make_shared<MapOs>();
  std::shared_ptr<config::Config> Config =
      std::make_shared<config::Config>(config::Config{.Data = {}, .OperatingSystemInterface = Os});
  std::shared_ptr<contexter::Contexter> Contexter = std::make_shared<contexter::Contexter>();
  std::shared_ptr<logger::Logger> Logger = makeLogger(Contexter);
  // Depends on Config, Logger and Contexter, which are all declared, and so already built, above.
  std::shared_ptr<dev_tool::DevTool> DevTool = std::make_shared<dev_tool::DevTool>(
      dev_tool::DevTool{.Config = Config, .Logger = Logger, .Contexter = Contexter, .Data = {}});
  // An immediately invoked lambda that builds the empty layout over a page layout; both share one
  // Kit and the Stack's Config and DevTool.
  std::shared_ptr<layouts::EmptyLayout> EmptyLayout = [this] {
    auto kit = std::make_shared<kit::Kit>(kit::Make());
    auto page = std::make_shared<layouts::Layout>();
    page->Kit = kit;
    page->Config = Config;
    page->DevTool = DevTool;
    auto layout = std::make_shared<layouts::EmptyLayout>();
    layout->Kit = kit;
    layout->Layout = page;
    return layout;
  }();
  std::shared_ptr<special_views::ErrorView> ErrorView = std::make_shared<special_views::ErrorView>(
      special_views::ErrorView{.Config = Config, .Logger = Logger, .DevTool = DevTool});
  // JwtMiddleware is kept on the Stack but is not passed to Root.
  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware =
      std::make_shared<middlewares::JwtMiddleware>(
          middlewares::JwtMiddleware{.Config = Config, .Data = {}});
  // Every router slot starts null; tests fill the slots themselves or call MountEverywhere before
  // mounting Root.
  RootRouter Root{
      .AjxRouter = nullptr,
      .ApiRouter = nullptr,
      .AppRouter = nullptr,
      .AuthRouter = nullptr,
      .MiscRouter = nullptr,
      .ExchangeRouter = nullptr,
      .DevtMiddleware = std::make_shared<middlewares::DevtMiddleware>(
          middlewares::DevtMiddleware{DevTool, Logger}),
      .RecoveryMiddleware = std::make_shared<middlewares::RecoveryMiddleware>(
          middlewares::RecoveryMiddleware{EmptyLayout, ErrorView,
                                          std::make_shared<route::AppRoute>(route::AppRoute{
                                              .Layout = std::make_shared<page_frame::PageLayout>(),
                                              .DevTool = DevTool,
                                              .Config = Config}),
                                          DevTool, Config}),
      .SessionMiddleware = std::make_shared<middlewares::SessionMiddleware>(
          middlewares::SessionMiddleware{.Config = Config, .Data = {}}),
      .UidMiddleware = std::make_shared<middlewares::UidMiddleware>(
          middlewares::UidMiddleware{std::make_shared<uuider::Uuider>()}),
      .Logger = Logger,
      .OperatingSystemInterface = Os};

  // Runs after every member initializer, so the services already hold Os and read these values
  // only when they ask for them later.
  explicit Stack(const std::string& env) {
    Os->Env["ENV"] = env;
    Os->Env["SESSION_SECRET_KEY"] = "session-key";
    Os->Env["JWT_SECRET_KEY"] = "jwt-key";
    Os->Env["ADMIN_PASSWORD"] = "admin-password";
    // Nothing listens there: every report post is refused at once.
    Os->Env["DEVT_URL"] = "http://127.0.0.1:1";
    // Places a config file at the root directory that Config reports, in the fake file map.
    Os->Files[Config->GetRootDir() + "/dremlo.json"] = R"({"sync_id":"p7"})";
  }

  // The same router in every slot that the test leaves empty.
  void MountEverywhere(std::shared_ptr<Mountable> mounted) {
    // Iterates over pointers to the slots so that they can be assigned in place.
    for (auto* slot : {&Root.AjxRouter, &Root.ApiRouter, &Root.AppRouter, &Root.AuthRouter,
                       &Root.MiscRouter, &Root.ExchangeRouter}) {
      // Only null slots receive a Nothing; a router the test has already placed stays in its slot.
      if (!*slot) *slot = std::make_shared<Nothing>();
    }
    // MiscRouter is replaced unconditionally, even if the loop above or the test had already set
    // it.
    Root.MiscRouter = std::move(mounted);
  }

  struct Nothing : Mountable {
    // Mounts nothing on the engine, so a slot holding it adds no routes.
    void Act(const ctx::Context&, engine::Engine&) const override {}
  };
};

using middlewares::testing::Req;

}  // namespace router::testing
