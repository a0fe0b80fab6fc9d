/*
 * Collects the framework's services into one struct, with one std::shared_ptr field per entry of
 * TAVORO_FRAMEWORK_SERVICES, and lets callers walk all of them by name through ForEachService. The
 * list is an X-macro: each X(namespace, Name) entry is expanded once to declare a field and once
 * to emit a visit call, so the set of fields and the visit order cannot drift apart. Only
 * PartWiring<FrameworkServices> is declared extern here, with its one definition in
 * framework_services.cpp. No FieldWiring is declared extern for these field types, so each
 * translation unit that needs one instantiates it itself.
 */
#pragma once

// The framework's services (src/lib).
// Adding one: include its header and add one line to the sorted list (namespace, name).
#include "src/lib/binder/binder.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/contexter/contexter.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/dotor/dotor.hpp"
#include "src/lib/exec/exec_ipl.hpp"
#include "src/lib/fetcher/fetcher.hpp"
#include "src/lib/filesystem/filesystem.hpp"
#include "src/lib/handler/handler.hpp"
#include "src/lib/hydrator/hydrator.hpp"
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
#include "src/lib/presenter/presenter.hpp"
#include "src/lib/relationer/relationer.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/operating_system/operating_system_ipl.hpp"
#include "src/lib/route/api_route.hpp"
#include "src/lib/route/app_route.hpp"
#include "src/lib/router/root_router.hpp"
#include "src/lib/router/router.hpp"
#include "src/lib/searcher/searcher.hpp"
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
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_FRAMEWORK_SERVICES(X)       \
  X(route, ApiRoute)                       \
  X(route, AppRoute)                       \
  X(binder, Binder)                        \
  X(config, Config)                        \
  X(contexter, Contexter)                  \
  X(dev_tool, DevTool)                     \
  X(middlewares, DevtMiddleware)           \
  X(dotor, Dotor)                          \
  X(special_views, ErrorView)              \
  X(exec, ExecIpl)                         \
  X(fetcher, Fetcher)                      \
  X(uploader, FilesUploader)               \
  X(filesystem, Filesystem)                \
  X(handler, Handler)                      \
  X(hydrator, Hydrator)                    \
  X(jsoner, Jsoner)                        \
  X(middlewares, JwtMiddleware)            \
  X(logger, Logger)                        \
  X(middlewares, MaeMiddleware)            \
  X(maestro, Maestro)                      \
  X(sql_db, MockSqlIpl)                    \
  X(op, OpStore)                           \
  X(operating_system, OperatingSystemIpl)  \
  X(sql_db, PgSqlIpl)                      \
  X(presenter, Presenter)                  \
  X(middlewares, RecoveryMiddleware)       \
  X(relationer, Relationer)                \
  X(router, RootRouter)                    \
  X(router, Router)                        \
  X(searcher, Searcher)                    \
  X(middlewares, SessionMiddleware)        \
  X(spy, Spy)                              \
  X(sql_db, SqlDb)                         \
  X(sql_db, SqliteFsSqlIpl)                \
  X(sql_db, SqliteMemorySqlIpl)            \
  X(clocks, TimeIpl)                       \
  X(middlewares, UidMiddleware)            \
  X(uuider, Uuider)                        \
  X(validator, Validator)                  \
  X(web_server, WebServer)
// clang-format on

namespace container {

// Entries are sorted by type name, not by namespace, so ApiRoute and AppRoute from route come
// before Binder. The type always uses the namespace given in the list, e.g. clocks::TimeIpl, even
// though its header sits under src/lib/time. Fields stay null until assigned.
struct FrameworkServices {
// X(sql_db, PgSqlIpl) becomes std::shared_ptr<sql_db::PgSqlIpl> PgSqlIpl. The five sql_db entries
// produce five separate fields, one for each type.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_FRAMEWORK_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// The string comes from stringizing the type name, so a visitor that matches by name must use the
// names exactly as listed, e.g. "OperatingSystemIpl", without the namespace.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_FRAMEWORK_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Suppresses implicit instantiation of PartWiring<FrameworkServices> in files that include this
// header; they link to the copy in framework_services.cpp.
extern template struct PartWiring<FrameworkServices>;

}  // namespace container
