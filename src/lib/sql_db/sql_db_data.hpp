#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "src/lib/dbapi/db.hpp"

namespace sql_db {

// The database service's own state: the handle, opened once under Mu and then kept.
struct SqlDbData {
  std::shared_ptr<dbapi::Db> Current;
  std::string DbPath;
  std::string SchemaPath;
  std::mutex Mu;
};

}  // namespace sql_db
