/*
 * Plays back scripted answers for a test. A test queues exec, query and query-row responses, and
 * the code under test then calls Exec, Query or QueryRow. Each call takes the next response of its
 * kind in the order added, and its statement and arguments are recorded for later checks. All
 * queues, records and counters live in Data and are touched only under Data.mu: exclusively for
 * changes, shared for reading the records.
 */
#include "src/lib/sql_db/mock_sql_ipl.hpp"

#include <mutex>

#include "src/lib/error/error.hpp"
#include "src/lib/lib/lib.hpp"

namespace sql_db {

// Appends to the back of the queue; the response at index i answers the (i+1)th Exec since the
// last Reset.
void MockSqlIpl::AddExecResponse(MockExecResult r) {
  std::unique_lock lock(Data.mu);
  Data.execResponses.push_back(std::move(r));
}

void MockSqlIpl::AddQueryResponse(MockQueryResult r) {
  std::unique_lock lock(Data.mu);
  Data.queryResponses.push_back(std::move(r));
}

void MockSqlIpl::AddQueryRowResponse(MockQueryRowResult r) {
  std::unique_lock lock(Data.mu);
  Data.queryRowResponses.push_back(std::move(r));
}

// Returns a copy taken under the shared lock, so later calls do not change what the test holds.
std::vector<MockCall> MockSqlIpl::QueryCalls() {
  std::shared_lock lock(Data.mu);
  return Data.queryCalls;
}

std::vector<MockCall> MockSqlIpl::QueryRowCalls() {
  std::shared_lock lock(Data.mu);
  return Data.queryRowCalls;
}

std::vector<MockCall> MockSqlIpl::ExecCalls() {
  std::shared_lock lock(Data.mu);
  return Data.execCalls;
}

// Clears the counters along with the queues and records, so the next call takes the first response
// added after the reset.
void MockSqlIpl::Reset() {
  std::unique_lock lock(Data.mu);
  Data.execResponses.clear();
  Data.queryResponses.clear();
  Data.queryRowResponses.clear();
  Data.execCalls.clear();
  Data.queryCalls.clear();
  Data.queryRowCalls.clear();
  Data.execCallCount = Data.queryCallCount = Data.queryRowCallCount = 0;
}

std::pair<std::unique_ptr<dbapi::Tx>, fault::ErrorPtr> MockSqlIpl::BeginTx(const ctx::Context&,
                                                                           dbapi::Db&,
                                                                           const sql::TxOptions&) {
  lib::Panic("implement me");
}

std::pair<dbapi::Result, fault::ErrorPtr> MockSqlIpl::Exec(dbapi::Db&, const std::string& query,
                                                           const sql::Args& args) {
  std::unique_lock lock(Data.mu);
  // Recorded before the check, so a call that finds no answer left still shows in ExecCalls; with
  // two responses queued, the third Exec is recorded and then raises.
  Data.execCalls.push_back({query, args});
  if (Data.execCallCount >= Data.execResponses.size()) {
    erro::P(erro::N("no more exec responses registered"));
  }
  const MockExecResult& r = Data.execResponses[Data.execCallCount++];
  return {{r.LastInsertId, r.RowsAffected}, r.Err};
}

std::pair<std::shared_ptr<dbapi::Db>, fault::ErrorPtr> MockSqlIpl::Open(const std::string& dsn) {
  return {std::make_shared<dbapi::Db>("", dsn), nullptr};
}

std::pair<dbapi::Stmt, fault::ErrorPtr> MockSqlIpl::Prepare(dbapi::Db&, const std::string&) {
  lib::Panic("implement me");
}

std::pair<dbapi::Rows, fault::ErrorPtr> MockSqlIpl::Query(dbapi::Db&, const std::string& query,
                                                          const sql::Args& args) {
  std::unique_lock lock(Data.mu);
  Data.queryCalls.push_back({query, args});
  if (Data.queryCallCount >= Data.queryResponses.size()) {
    erro::P(erro::N("no more query responses registered"));
  }
  // The rows are moved out of the queued response, leaving that slot emptied; the counter has
  // already passed it, so it is never served twice.
  MockQueryResult& r = Data.queryResponses[Data.queryCallCount++];
  return {std::move(r.Rows), r.Err};
}

dbapi::Row MockSqlIpl::QueryRow(dbapi::Db&, const std::string& query, const sql::Args& args) {
  std::unique_lock lock(Data.mu);
  Data.queryRowCalls.push_back({query, args});
  if (Data.queryRowCallCount >= Data.queryRowResponses.size()) {
    erro::P(erro::N("no more query row responses registered"));
  }
  return std::move(Data.queryRowResponses[Data.queryRowCallCount++].Row);
}

}  // namespace sql_db
