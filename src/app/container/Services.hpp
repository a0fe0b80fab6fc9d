#pragma once

// Every service of the container. Adding one: include its header and add one line to the
// sorted list (namespace, name). Interfaces name their default implementation.
#include "src/lib/config/Config.hpp"
#include "src/lib/contexter/Contexter.hpp"
#include "src/lib/dev_tool/DevTool.hpp"
#include "src/lib/dotor/Dotor.hpp"
#include "src/lib/filesystem/Filesystem.hpp"
#include "src/lib/jsoner/Jsoner.hpp"
#include "src/lib/logger/Logger.hpp"
#include "src/lib/operating_system/OperatingSystemInterface.hpp"
#include "src/lib/operating_system/OperatingSystemIpl.hpp"
#include "src/lib/sql/SecondarySql.hpp"
#include "src/lib/sql/Sql.hpp"
#include "src/lib/sql_db/PgSqlIpl.hpp"
#include "src/lib/sql_db/SqliteFsSqlIpl.hpp"
#include "src/lib/time/Time.hpp"
#include "src/lib/time/TimeIpl.hpp"
#include "src/lib/uuider/Uuider.hpp"
#include "src/lib/web_server/WebServer.hpp"
#include "src/srv/commands/LoadDictionaryCommand.hpp"
#include "src/srv/commands/WebCommand.hpp"
#include "src/srv/urlers/AppUrler.hpp"

// clang-format off
#define TAVORO_SERVICES(X)                  \
  X(urlers, AppUrler)                       \
  X(config, Config)                         \
  X(contexter, Contexter)                   \
  X(dev_tool, DevTool)                      \
  X(dotor, Dotor)                           \
  X(filesystem, Filesystem)                 \
  X(jsoner, Jsoner)                         \
  X(commands, LoadDictionaryCommand)        \
  X(logger, Logger)                         \
  X(operating_system, OperatingSystemIpl)   \
  X(sql_db, PgSqlIpl)                       \
  X(sql_db, SqliteFsSqlIpl)                 \
  X(clocks, TimeIpl)                        \
  X(uuider, Uuider)                         \
  X(commands, WebCommand)                   \
  X(web_server, WebServer)

// (interface type, field name, default implementation), in the order the defaults are set.
#define TAVORO_INTERFACES(I)                                                        \
  I(operating_system::OperatingSystemInterface, OperatingSystemInterface, OperatingSystemIpl) \
  I(sql::Sql, Sql, SqliteFsSqlIpl)                                                  \
  I(sql::SecondarySql, SecondarySql, PgSqlIpl)                                     \
  I(clocks::Time, Time, TimeIpl)
// clang-format on
