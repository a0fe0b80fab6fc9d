#pragma once

// Every service of the container. Adding one: include its header and add one line to the
// sorted list (namespace, name). Interfaces name their default implementation.
#include "src/app/container/kind_services.hpp"
#include "src/app/routers/ajx_router.hpp"
#include "src/app/routers/api_router.hpp"
#include "src/app/routers/app_router.hpp"
#include "src/app/routers/auth_router.hpp"
#include "src/app/routers/exchange_router.hpp"
#include "src/app/routers/misc_router.hpp"
#include "src/app/routing/misc_routes/app_login_misc_route.hpp"
#include "src/app/routing/misc_routes/display_op_misc_route.hpp"
#include "src/app/routing/misc_routes/follow_op_misc_route.hpp"
#include "src/app/routing/misc_routes/openapi_misc_route.hpp"
#include "src/app/routing/misc_routes/ping_misc_route.hpp"
#include "src/app/routing/misc_routes/root_misc_route.hpp"
#include "src/lib/binder/binder.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/contexter/contexter.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/dotor/dotor.hpp"
#include "src/lib/fetcher/fetcher.hpp"
#include "src/lib/filesystem/filesystem.hpp"
#include "src/lib/handler/handler.hpp"
#include "src/lib/jsoner/jsoner.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/middlewares/devt_middleware.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/middlewares/mae_middleware.hpp"
#include "src/lib/middlewares/recovery_middleware.hpp"
#include "src/lib/middlewares/session_middleware.hpp"
#include "src/lib/middlewares/uid_middleware.hpp"
#include "src/lib/op/op_store.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/operating_system/operating_system_ipl.hpp"
#include "src/lib/route/api_route.hpp"
#include "src/lib/route/app_route.hpp"
#include "src/lib/router/root_router.hpp"
#include "src/lib/router/router.hpp"
#include "src/lib/special_views/error_view.hpp"
#include "src/lib/spy/spy.hpp"
#include "src/lib/sql/secondary_sql.hpp"
#include "src/lib/sql/sql.hpp"
#include "src/lib/sql_db/mock_sql_ipl.hpp"
#include "src/lib/sql_db/pg_sql_ipl.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/lib/sql_db/sqlite_fs_sql_ipl.hpp"
#include "src/lib/sql_db/sqlite_memory_sql_ipl.hpp"
#include "src/lib/time/time.hpp"
#include "src/lib/time/time_ipl.hpp"
#include "src/lib/uploader/files_uploader.hpp"
#include "src/lib/uuider/uuider.hpp"
#include "src/lib/validator/validator.hpp"
#include "src/lib/web_server/web_server.hpp"
#include "src/srv/commands/load_dictionary_command.hpp"
#include "src/srv/commands/web_command.hpp"
#include "src/srv/layouts/empty_layout.hpp"
#include "src/srv/layouts/layout.hpp"
#include "src/srv/urlers/app_urler.hpp"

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
  X(fetcher, Fetcher)                       \
  X(uploader, FilesUploader)                \
  X(filesystem, Filesystem)                 \
  X(misc_routes, FollowOpMiscRoute)         \
  X(handler, Handler)                       \
  X(jsoner, Jsoner)                         \
  X(middlewares, JwtMiddleware)             \
  X(layouts, Layout)                        \
  X(commands, LoadDictionaryCommand)        \
  X(logger, Logger)                         \
  X(middlewares, MaeMiddleware)             \
  X(maestro, Maestro)                       \
  X(sql_db, MockSqlIpl)                     \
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
  X(spy, Spy)                               \
  X(sql_db, SqlDb)                          \
  X(sql_db, SqliteFsSqlIpl)                 \
  X(sql_db, SqliteMemorySqlIpl)             \
  X(clocks, TimeIpl)                        \
  X(middlewares, UidMiddleware)             \
  X(uuider, Uuider)                         \
  X(validator, Validator)                   \
  X(commands, WebCommand)                   \
  X(web_server, WebServer)                  \
  TAVORO_KIND_SERVICES(X)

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
