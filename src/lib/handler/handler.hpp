#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/handler/handler_mod.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/spy/spy.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/lib/time/time.hpp"

namespace handler {

// The shared write service: reports each write and hands it to the database service. Database
// failures are returned unchanged.
struct Handler {
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<spy::Spy> Spy;
  std::shared_ptr<clocks::Time> Time;

  // Each write joins the transaction it is given. (new id, rows affected, failure).
  std::tuple<std::string, std::int64_t, fault::ErrorPtr> Create(const ctx::Context& c,
                                                                dbapi::Tx& tx,
                                                                const HandlerMod& mod) const;
  std::pair<std::int64_t, fault::ErrorPtr> Update(const ctx::Context& c, dbapi::Tx& tx,
                                                  const HandlerMod& mod) const;
  std::pair<std::int64_t, fault::ErrorPtr> Delete(const ctx::Context& c, dbapi::Tx& tx,
                                                  const HandlerMod& mod) const;

  // Runs `writes` in one transaction on the one writing connection: all are kept when it
  // returns no failure, none otherwise. Writes happen only inside it, each given the
  // transaction; a write cannot be made beside it, so none can wait for the connection that
  // the transaction holds.
  fault::ErrorPtr InTx(const ctx::Context& c,
                       const std::function<fault::ErrorPtr(dbapi::Tx&)>& writes) const;

  // The positions of the requested names among the fields, in request order; unknown names are
  // skipped, a name given twice counts twice.
  static std::vector<std::size_t> IndexesFromFields(const std::vector<std::string>& fields,
                                                    const std::vector<std::string>& requested);
  // Drops the positions of Id, CreatedAt and UpdatedAt: a record never writes them itself.
  static std::vector<std::size_t> ExcludeUtilitiesIndexes(const std::vector<std::string>& fields,
                                                          const std::vector<std::size_t>& indexes);
  static std::vector<std::string> StringSubsetFromIndexes(const std::vector<std::string>& items,
                                                          const std::vector<std::size_t>& indexes);
  static sql::Args InterfaceSubsetFromIndexes(const sql::Args& items,
                                              const std::vector<std::size_t>& indexes);
  // Appends the column with the clock's current reading.
  void AppendColumnValueAtNow(HandlerMod& mod, const std::string& column) const;

  TAVORO_FIELDS(SqlDb, Spy, Time)

 private:
  void report(const ctx::Context& c, const char* kind, const HandlerMod& mod) const;
};

}  // namespace handler
