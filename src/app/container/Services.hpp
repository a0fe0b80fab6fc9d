#pragma once

// Every service of the container. Adding one: include its header and add one line to the
// sorted list (namespace, name). Interfaces name their default implementation.
#include "src/app/routers/AjxRouter.hpp"
#include "src/app/routers/ApiRouter.hpp"
#include "src/app/routers/AppRouter.hpp"
#include "src/app/routers/AuthRouter.hpp"
#include "src/app/routers/ExchangeRouter.hpp"
#include "src/app/routers/MiscRouter.hpp"
#include "src/app/routing/misc_routes/AppLoginMiscRoute.hpp"
#include "src/app/routing/misc_routes/DisplayOpMiscRoute.hpp"
#include "src/app/routing/misc_routes/FollowOpMiscRoute.hpp"
#include "src/app/routing/misc_routes/OpenapiMiscRoute.hpp"
#include "src/app/routing/misc_routes/PingMiscRoute.hpp"
#include "src/app/routing/misc_routes/RootMiscRoute.hpp"
#include "src/lib/binder/Binder.hpp"
#include "src/lib/config/Config.hpp"
#include "src/lib/contexter/Contexter.hpp"
#include "src/lib/dev_tool/DevTool.hpp"
#include "src/lib/dotor/Dotor.hpp"
#include "src/lib/filesystem/Filesystem.hpp"
#include "src/lib/jsoner/Jsoner.hpp"
#include "src/lib/logger/Logger.hpp"
#include "src/lib/maestro/Maestro.hpp"
#include "src/lib/middlewares/DevtMiddleware.hpp"
#include "src/lib/middlewares/JwtMiddleware.hpp"
#include "src/lib/middlewares/MaeMiddleware.hpp"
#include "src/lib/middlewares/RecoveryMiddleware.hpp"
#include "src/lib/middlewares/SessionMiddleware.hpp"
#include "src/lib/middlewares/UidMiddleware.hpp"
#include "src/lib/op/OpStore.hpp"
#include "src/lib/operating_system/OperatingSystemInterface.hpp"
#include "src/lib/operating_system/OperatingSystemIpl.hpp"
#include "src/lib/route/ApiRoute.hpp"
#include "src/lib/route/AppRoute.hpp"
#include "src/lib/router/RootRouter.hpp"
#include "src/lib/router/Router.hpp"
#include "src/lib/special_views/ErrorView.hpp"
#include "src/lib/sql/SecondarySql.hpp"
#include "src/lib/sql/Sql.hpp"
#include "src/lib/sql_db/PgSqlIpl.hpp"
#include "src/lib/sql_db/SqliteFsSqlIpl.hpp"
#include "src/lib/time/Time.hpp"
#include "src/lib/time/TimeIpl.hpp"
#include "src/lib/uploader/FilesUploader.hpp"
#include "src/lib/uuider/Uuider.hpp"
#include "src/lib/validator/Validator.hpp"
#include "src/lib/web_server/WebServer.hpp"
#include "src/srv/commands/LoadDictionaryCommand.hpp"
#include "src/srv/commands/WebCommand.hpp"
#include "src/srv/layouts/EmptyLayout.hpp"
#include "src/srv/layouts/Layout.hpp"
#include "src/srv/urlers/AppUrler.hpp"

// clang-format off
#define TAVORO_SERVICES(X)                  \
  X(routers, AjxRouter)                     \
  X(route, ApiRoute)                        \
  X(routers, ApiRouter)                     \
  X(misc_routes, AppLoginMiscRoute)         \
  X(route, AppRoute)                        \
  X(routers, AppRouter)                     \
  X(urlers, AppUrler)                       \
  X(routers, AuthRouter)                    \
  X(binder, Binder)                         \
  X(config, Config)                         \
  X(contexter, Contexter)                   \
  X(dev_tool, DevTool)                      \
  X(middlewares, DevtMiddleware)            \
  X(misc_routes, DisplayOpMiscRoute)        \
  X(dotor, Dotor)                           \
  X(layouts, EmptyLayout)                   \
  X(special_views, ErrorView)               \
  X(routers, ExchangeRouter)                \
  X(uploader, FilesUploader)                \
  X(filesystem, Filesystem)                 \
  X(misc_routes, FollowOpMiscRoute)         \
  X(jsoner, Jsoner)                         \
  X(middlewares, JwtMiddleware)             \
  X(layouts, Layout)                        \
  X(commands, LoadDictionaryCommand)        \
  X(logger, Logger)                         \
  X(middlewares, MaeMiddleware)             \
  X(maestro, Maestro)                       \
  X(routers, MiscRouter)                    \
  X(op, OpStore)                            \
  X(misc_routes, OpenapiMiscRoute)          \
  X(operating_system, OperatingSystemIpl)   \
  X(sql_db, PgSqlIpl)                       \
  X(misc_routes, PingMiscRoute)             \
  X(middlewares, RecoveryMiddleware)        \
  X(misc_routes, RootMiscRoute)             \
  X(router, RootRouter)                     \
  X(router, Router)                         \
  X(middlewares, SessionMiddleware)         \
  X(sql_db, SqliteFsSqlIpl)                 \
  X(clocks, TimeIpl)                        \
  X(middlewares, UidMiddleware)             \
  X(uuider, Uuider)                         \
  X(validator, Validator)                   \
  X(commands, WebCommand)                   \
  X(web_server, WebServer)

// (interface type, field name, default implementation), in the order the defaults are set.
#define TAVORO_INTERFACES(I)                                                        \
  I(operating_system::OperatingSystemInterface, OperatingSystemInterface, OperatingSystemIpl) \
  I(sql::Sql, Sql, SqliteFsSqlIpl)                                                  \
  I(sql::SecondarySql, SecondarySql, PgSqlIpl)                                     \
  I(clocks::Time, Time, TimeIpl)
// Framework interfaces that application services implement; a service that implements one is
// handed to other services through it, so the framework never names an application type.
#define TAVORO_ROLES(R) \
  R(router::Mountable)
// clang-format on
