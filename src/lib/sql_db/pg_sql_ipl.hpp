#pragma once

#include <memory>

#include "src/lib/config/config.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/secondary_sql.hpp"

namespace sql_db {

// The PostgreSQL backend.
class PgSqlIpl : public sql::SecondarySql {
 public:
  std::shared_ptr<config::Config> Config;

  TAVORO_FIELDS(Config)
};

}  // namespace sql_db
