#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/middlewares/devt_middleware.hpp"
#include "src/lib/middlewares/recovery_middleware.hpp"
#include "src/lib/middlewares/session_middleware.hpp"
#include "src/lib/middlewares/uid_middleware.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql_db/sql_db.hpp"

namespace router {

// What the application's routers offer the root router: mounting their endpoints on the engine.
// The framework knows them only through this, so it never reaches up into the application.
class Mountable {
 public:
  virtual ~Mountable() = default;
  virtual void Act(const ctx::Context& c, engine::Engine& engine) const = 0;
  // The whole paths of its routes that take a POST yet only read (a search, a list asked for
  // with a JSON body, a login): the read workers serve them beside the writes, and a write
  // there is refused.
  virtual std::vector<std::string> ReadOnlyPaths() const { return {}; }
};

// Builds the HTTP engine: mode from ENV, the global middleware chain and the routers' groups.
// It is also the sink of the engine's access log.
struct RootRouter {
  std::shared_ptr<Mountable> AjxRouter;
  std::shared_ptr<Mountable> ApiRouter;
  std::shared_ptr<Mountable> AppRouter;
  std::shared_ptr<Mountable> AuthRouter;
  std::shared_ptr<Mountable> MiscRouter;
  // Wired for the development tool's exchange endpoints; not mounted.
  std::shared_ptr<Mountable> ExchangeRouter;
  std::shared_ptr<middlewares::DevtMiddleware> DevtMiddleware;
  std::shared_ptr<middlewares::RecoveryMiddleware> RecoveryMiddleware;
  std::shared_ptr<middlewares::SessionMiddleware> SessionMiddleware;
  std::shared_ptr<middlewares::UidMiddleware> UidMiddleware;
  std::shared_ptr<logger::Logger> Logger;
  std::shared_ptr<operating_system::OperatingSystemInterface> OperatingSystemInterface;
  // The write workers commit the requests that wait together through it, once per group; none:
  // each request commits alone.
  std::shared_ptr<sql_db::SqlDb> SqlDb;

  // A new engine with its mode, middlewares and routes. The services must outlive it.
  std::unique_ptr<engine::Engine> Setup(const ctx::Context& c) const;
  // Logs one access line (at info in "dev", else at debug, which is not printed); always
  // answers the full byte count.
  std::size_t Write(std::string_view bytes) const;

  TAVORO_FIELDS(AjxRouter, ApiRouter, AppRouter, AuthRouter, MiscRouter, ExchangeRouter,
                DevtMiddleware, RecoveryMiddleware, SessionMiddleware, UidMiddleware, Logger,
                OperatingSystemInterface, SqlDb)
};

}  // namespace router
