/*
 * A PostgreSQL back end in the secondary slot, holding only the configuration the container
 * injects.
 */
#pragma once

#include <memory>

#include "src/lib/config/Config.hpp"
#include "src/lib/reflect/Fields.hpp"
#include "src/lib/sql/SecondarySql.hpp"

namespace sql_db {

// The PostgreSQL backend.
class PgSqlIpl : public sql::SecondarySql {
 public:
  std::shared_ptr<config::Config> Config;

  TAVORO_FIELDS(Config)
};

}  // namespace sql_db
