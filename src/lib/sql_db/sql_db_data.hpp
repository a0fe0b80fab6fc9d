#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "src/lib/dbapi/db.hpp"

namespace sql_db {

// The database service's own state: the handle, opened once under Mu and then kept.
struct SqlDbData {
  std::shared_ptr<dbapi::Db> Current;
  // Current once it is ready for statements (opening statements run), read without Mu: a
  // statement that holds the handle's connection must never wait for Mu, which is held while
  // the opening statements wait for that connection.
  std::atomic<dbapi::Db*> Ready{nullptr};
  std::string DbPath;
  std::string SchemaPath;
  // Statements run once right after the handle is opened, each of them harmless when run again
  // (the app's indexes, which a database file made from an older schema lacks).
  std::vector<std::string> OpeningStatements;
  std::mutex Mu;
};

}  // namespace sql_db
