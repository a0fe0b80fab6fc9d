#include "src/lib/router/root_router.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/bytes/whole_number.hpp"
#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/dbapi/read_snapshot.hpp"
#include "src/lib/dbapi/reads_only.hpp"
#include "src/lib/engine/access_logger.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/searcher/write_generation.hpp"

namespace router {

namespace {

constexpr std::size_t kDayMs = 86'400'000;

// A whole-number setting from the environment (or config/envs/env.dot), fallback when unset.
std::size_t countSetting(const operating_system::OperatingSystemInterface& os,
                         const ctx::Context& c, const std::string& key, std::size_t fallback) {
  const std::string text = os.Getenv(c, key);
  if (text.empty()) return fallback;
  const auto value = bytes::WholeNumber<std::size_t>(text);
  if (!value) {
    throw fault::Raised(fault::NewPlain(key + " must be a whole number, not \"" + text + "\""));
  }
  return *value;
}

void setMode(const std::string& env) {
  if (env == "prod") engine::SetMode(engine::Mode::Release);
  if (env == "test") engine::SetMode(engine::Mode::Test);
  if (env == "dev") engine::SetMode(engine::Mode::Debug);
  if (env == "dev" || env == "test") {
    engine::SetRoutePrintHook([](std::string_view, std::string_view, std::size_t) {});
  }
}

// One commit for the writes of a group; searches rebuild their index once it has ended, since a
// request's own bump comes before the commit that makes its rows visible.
engine::JobGroupHooks writeGroups(std::shared_ptr<sql_db::SqlDb> sqlDb) {
  engine::JobGroupHooks hooks;
  hooks.open = [sqlDb] { return sqlDb->OpenWriteGroup(ctx::Background()) == nullptr; };
  hooks.jobChanged = [sqlDb] { return sqlDb->TakeWriteGroupChanged(ctx::Background()); };
  hooks.close = [sqlDb] {
    const searcher::BumpWhenWritten written;
    return sqlDb->CloseWriteGroup(ctx::Background()) == nullptr;
  };
  return hooks;
}

}  // namespace

std::unique_ptr<engine::Engine> RootRouter::Setup(const ctx::Context& c) const {
  const std::string env = config::Config::RunModeOf(*OperatingSystemInterface, c);
  setMode(env);
  engine::ServerOptions options;
  // The health check touches neither the database nor a file: the loops answer it themselves,
  // so it answers even while every worker waits on the database.
  options.loopPaths = {"/ping"};
  // POSTs that only read, as each router names them. The read workers run them, so they
  // neither queue behind writes nor behind one another on the one write worker.
  const auto routers = {MiscRouter, AuthRouter, AppRouter, AjxRouter, ApiRouter};
  for (const auto& mounted : routers) {
    for (std::string& path : mounted->ReadOnlyPaths())
      options.readOnlyPaths.push_back(std::move(path));
  }
  // Memory kept by the process: malloc arenas (0: one per core) and how often, in
  // milliseconds, the heap is given back after a burst (0: never).
  options.mallocArenas =
      countSetting(*OperatingSystemInterface, c, "SERVER_MALLOC_ARENAS", options.mallocArenas);
  const std::size_t trimPeriod = countSetting(*OperatingSystemInterface, c, "SERVER_TRIM_PERIOD_MS",
                                              static_cast<std::size_t>(options.trimPeriodMs));
  options.trimPeriodMs = static_cast<int>(std::min(trimPeriod, kDayMs));
  if (SqlDb) options.writeGroups = writeGroups(SqlDb);
  auto app = std::make_unique<engine::Engine>(options);
  // The access log outlives this call; it keeps its own references to the services it uses.
  auto self = std::make_shared<const RootRouter>(*this);
  // A request's reads share one view of the file and take its read locks once. Run beside the
  // writes, the read-only paths are held to their promise: a write there fails at once.
  app->Use([paths = options.readOnlyPaths](engine::Context& c) {
    const dbapi::ReadSnapshot snapshot;
    if (std::find(paths.begin(), paths.end(), c.Req().rawPath) == paths.end()) return c.Next();
    const dbapi::ReadsOnly readsOnly;
    c.Next();
  });
  app->Use(engine::AccessLogger([self](std::string_view line) { self->Write(line); }));
  app->Use(middlewares::RecoveryMiddleware::BareRecovery());
  app->Use(UidMiddleware->Act());
  app->Use(RecoveryMiddleware->Act());
  app->Use(SessionMiddleware->Act());
  if (env == "dev") app->Use(DevtMiddleware->Act());
  for (const auto& mounted : routers) mounted->Act(c, *app);
  return app;
}

std::size_t RootRouter::Write(std::string_view bytes) const {
  const ctx::Context& background = ctx::Background();
  std::string_view text = bytes;
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (config::Config::RunModeOf(*OperatingSystemInterface, background) == "dev") {
    Logger->Info(background, text);
  } else {
    Logger->Debug(background, text);
  }
  return bytes.size();
}

}  // namespace router
