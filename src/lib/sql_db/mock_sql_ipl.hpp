/*
 * Declares the scripted test back end and the records it keeps: one response type per kind of
 * call, the record of a call, and the state that MockSqlIpl's methods fill and consume under one
 * lock. Calls that serve no scripted answer do nothing or return fixed values, such as the "?"
 * marker and the "mock" kind.
 */
#pragma once

#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/sql.hpp"

namespace sql_db {

struct MockExecResult {
  std::int64_t LastInsertId = 0;
  std::int64_t RowsAffected = 0;
  fault::ErrorPtr Err;
};

struct MockQueryResult {
  dbapi::Rows Rows;
  fault::ErrorPtr Err;
};

// A response added without a Row answers with a Row made from nullptr.
struct MockQueryRowResult {
  dbapi::Row Row{nullptr};
};

struct MockCall {
  std::string Query;
  sql::Args Args;
};

// The scripted answers of the mock and the calls it saw, under mu.
struct MockSqlData {
  std::shared_mutex mu;
  std::vector<MockExecResult> execResponses;
  std::vector<MockQueryResult> queryResponses;
  std::vector<MockQueryRowResult> queryRowResponses;
  std::vector<MockCall> execCalls;
  std::vector<MockCall> queryCalls;
  std::vector<MockCall> queryRowCalls;
  // Index of the next response of each kind; it counts only calls that got an answer, so after a
  // call that raised it is less than the size of the matching call list.
  std::size_t execCallCount = 0;
  std::size_t queryCallCount = 0;
  std::size_t queryRowCallCount = 0;
};

// A scripted back end for tests: reads and writes answer from queues filled beforehand, in
// order, and every call is recorded. Running out of answers raises.
class MockSqlIpl : public sql::Sql {
 public:
  MockSqlData Data;

  void AddExecResponse(MockExecResult r);
  void AddQueryResponse(MockQueryResult r);
  void AddQueryRowResponse(MockQueryRowResult r);
  std::vector<MockCall> QueryCalls();
  std::vector<MockCall> QueryRowCalls();
  std::vector<MockCall> ExecCalls();
  void Reset();

  std::pair<std::unique_ptr<dbapi::Tx>, fault::ErrorPtr> BeginTx(const ctx::Context&, dbapi::Db&,
                                                                 const sql::TxOptions&) override;
  void Create(const ctx::Context&, const std::string&) override {}
  std::string DataSourceName(const ctx::Context&, const std::string&) override { return ""; }
  void Destroy(const ctx::Context&, const std::string&) override {}
  // An empty driver name, so SqlDb::Create on this back end reaches its unsupported-driver branch
  // and returns an error instead of running a statement.
  std::string Driver() override { return ""; }
  std::pair<dbapi::Result, fault::ErrorPtr> Exec(dbapi::Db& db, const std::string& query,
                                                 const sql::Args& args) override;
  bool IsInMemory(const ctx::Context&) override { return true; }
  std::string Kind() override { return "mock"; }
  std::pair<std::shared_ptr<dbapi::Db>, fault::ErrorPtr> Open(const std::string& dsn) override;
  // The same marker for every position, so statements built with Placeholder keep plain question
  // marks.
  std::string Placeholder(int) override { return "?"; }
  std::pair<dbapi::Stmt, fault::ErrorPtr> Prepare(dbapi::Db& db, const std::string& query) override;
  std::pair<dbapi::Rows, fault::ErrorPtr> Query(dbapi::Db& db, const std::string& query,
                                                const sql::Args& args) override;
  dbapi::Row QueryRow(dbapi::Db& db, const std::string& query, const sql::Args& args) override;
  std::string SchemaPath(const ctx::Context&, const std::string& name) override { return name; }
  void SetMaxOpenConns(dbapi::Db&, int) override {}

  TAVORO_FIELDS(Data)
};

}  // namespace sql_db
