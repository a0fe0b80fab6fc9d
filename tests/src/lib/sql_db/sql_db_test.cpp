/*
 * Tests the SqlDb service on a fresh SQLite file through sql_test::Storage, whose RecordingSql
 * back end keeps every executed statement and counts opens. The tests cover the statement text
 * that Create, Update and Delete build; how failures are reported; connection reuse after a failed
 * scan; a single open under concurrent first use; transaction commit and rollback; and debug query
 * text and logging. The mock and Postgres back ends are also tested on their own.
 */
#include "src/lib/sql_db/sql_db.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "base/fault/raised.hpp"
#include "src/lib/dbapi/no_rows.hpp"
#include "src/lib/dbapi/static_rows.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/sql_db/mock_sql_ipl.hpp"
#include "src/lib/sql_db/pg_sql_ipl.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

TEST(SqlDbTest, WritesBuildTheirStatements) {
  sql_test::Storage s;
  // The first gardens row gets id "1"; the empty picture is bound as an empty string, not NULL.
  auto [id, affected, err] = s.db->Create(ctx::Background(), nullptr, "gardens", {"name", "picture"},
                                          {std::string("A"), std::string("")});
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(id, "1");
  EXPECT_EQ(affected, 1);

  // Direct Exec calls are recorded too, so the log holds the create (0), four inserts (1 to 4),
  // the update (5) and the delete (6), 7 statements in all.
  s.Exec(R"(INSERT INTO users(name) VALUES ('Ann'))");
  s.Exec(R"(INSERT INTO users(name) VALUES ('Bob'))");
  s.Exec(R"(INSERT INTO users(name) VALUES ('Cid'))");
  s.Exec(R"(INSERT INTO users(name) VALUES ('Dee'))");
  auto [updated, updErr] = s.db->Update(ctx::Background(), nullptr, "users", "4", {"name"}, {std::string("Di")});
  ASSERT_EQ(updErr, nullptr);
  EXPECT_EQ(updated, 1);
  // Deleting an id that has no row is not an error; it affects 0 rows.
  auto [deleted, delErr] = s.db->Delete(ctx::Background(), nullptr, "users", "40");
  EXPECT_EQ(delErr, nullptr);
  EXPECT_EQ(deleted, 0);

  const auto ran = s.sql->Statements();
  ASSERT_EQ(ran.size(), 7u);
  EXPECT_EQ(ran[0].Text, R"(INSERT INTO gardens("name", "picture") VALUES (?, ?))");
  EXPECT_EQ(ran[5].Text, R"(UPDATE users set "name" = ? where id = ?)");
  // The set values are bound first and the id last, matching the statement's markers.
  EXPECT_EQ(ran[5].Args, (sql::Args{std::string("Di"), std::string("4")}));
  EXPECT_EQ(ran[6].Text, "DELETE from users where id = ?");

  std::string name;
  ASSERT_EQ(
      s.db->QueryRow(ctx::Background(), "SELECT name FROM users WHERE id = ?", {std::string("4")}).Scan({&name}),
      nullptr);
  EXPECT_EQ(name, "Di");
}

TEST(SqlDbTest, AnUpdateWithoutIdRaisesAndTouchesNothing) {
  sql_test::Storage s;
  try {
    // An empty id raises fault::Raised before any statement is prepared, so the recorded list
    // stays empty.
    s.db->Update(ctx::Background(), nullptr, "users", "", {"name"}, {std::string("x")});
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_EQ(r.Text(), "Id is not set");
    EXPECT_FALSE(r.IsError());
  }
  EXPECT_TRUE(s.sql->Statements().empty());
}

TEST(SqlDbTest, WriteFailuresAreReturned) {
  sql_test::Storage s;
  // The table does not exist, so preparing fails. The error carries three key-values: the
  // statement text first, then data_source_name.
  auto [id, affected, err] = s.db->Create(ctx::Background(), nullptr, "nowhere", {"name"}, {std::string("x")});
  ASSERT_NE(err, nullptr);
  auto e = erro::As(err);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Text, "cannot prepare statement");
  ASSERT_EQ(e->Kvts.size(), 3u);
  EXPECT_EQ(e->Kvts[0].Value, R"(INSERT INTO nowhere("name") VALUES (?))");
  EXPECT_EQ(e->Kvts[1].Key, "data_source_name");

  // A NULL where the schema forbids one fails at execution.
  auto [id2, affected2, execErr] = s.db->Create(ctx::Background(), nullptr, "gardens", {"name", "picture"},
                                                {std::string("x"), std::monostate{}});
  ASSERT_NE(execErr, nullptr);
  EXPECT_EQ(erro::As(execErr)->Text, "cannot exec statement");
  EXPECT_EQ(id2, "");
}

TEST(SqlDbTest, AFailedScanLeavesTheConnectionUsable) {
  sql_test::Storage s;
  s.Exec(R"(INSERT INTO gardens(name, picture) VALUES ('a', ''))");
  // Rows the program never writes, but which a hand-edited file can hold.
  s.Exec(R"(CREATE TABLE loose (name TEXT))");
  s.Exec(R"(INSERT INTO loose(name) VALUES (NULL))");
  {
    // The block closes the rows before the next query. Scanning NULL into std::string fails, yet
    // the count and the no-row check that follow still work.
    auto [rows, err] = s.db->Query(ctx::Background(), "SELECT name FROM loose", {});
    ASSERT_EQ(err, nullptr);
    ASSERT_TRUE(rows.Next());
    std::string name;
    EXPECT_NE(rows.Scan({&name}), nullptr);
  }
  std::int64_t count = 0;
  EXPECT_EQ(s.db->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM gardens", {}).Scan({&count}), nullptr);
  EXPECT_EQ(count, 1);
  std::string none;
  EXPECT_TRUE(sql_db::SqlDb::IsNoRow(
      s.db->QueryRow(ctx::Background(), "SELECT name FROM gardens WHERE id = 9", {}).Scan({&none})));
}

TEST(SqlDbTest, ConcurrentFirstStatementsOpenTheDatabaseOnce) {
  sql_test::Storage s;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  // Eight threads each issue a first query, but the database is opened once and its pool allows
  // one connection.
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      std::int64_t n = 0;
      if (s.db->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM gardens", {}).Scan({&n})) ++failures;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(s.sql->opens, 1);
  EXPECT_EQ(s.db->Data.Current->MaxOpenConns(), 1);
}

TEST(SqlDbTest, ATransactionKeepsItsWritesOrDropsThemAll) {
  sql_test::Storage s;
  {
    // The first transaction commits. The second is destroyed at the end of its block without a
    // commit, so only one user remains.
    auto [tx, err] = s.db->BeginTx(ctx::Background());
    ASSERT_EQ(err, nullptr);
    auto [id, n, createErr] =
        s.db->Create(ctx::Background(), tx.get(), "users", {"name"}, {std::string("kept")});
    ASSERT_EQ(createErr, nullptr);
    EXPECT_EQ(tx->Commit(), nullptr);
  }
  {
    auto [tx, err] = s.db->BeginTx(ctx::Background());
    ASSERT_EQ(err, nullptr);
    s.db->Create(ctx::Background(), tx.get(), "users", {"name"}, {std::string("dropped")});
    // Dropped without a commit: rolled back.
  }
  std::int64_t count = 0;
  EXPECT_EQ(s.db->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM users", {}).Scan({&count}), nullptr);
  EXPECT_EQ(count, 1);
}

TEST(SqlDbTest, DebugTextQuotesEachArgument) {
  // Each marker is replaced in order by its argument in double quotes: 3 becomes "3", a NullString
  // becomes "NULL", and "4" stays "4".
  EXPECT_EQ(sql_db::DebugQuery("UPDATE t set \"a\" = ?, \"b\" = ? where id = ?",
                               {std::int64_t{3}, dbapi::NullString{}, std::string("4")}),
            R"(UPDATE t set "a" = "3", "b" = "NULL" where id = "4")");
}

TEST(SqlDbTest, ReadsWriteADebugLineOnlyAtDebugLevel) {
  sql_test::Storage s;
  // At the default level a read prints nothing. Once the level is "debug", the line holds the
  // query with arguments filled in and log/kind=queries.
  s.db->Logger = std::make_shared<logger::Logger>();
  const auto read = [&] {
    testing::internal::CaptureStdout();
    std::int64_t n = 0;
    s.db->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM gardens WHERE name = ?", {std::string("a")})
        .Scan({&n});
    return testing::internal::GetCapturedStdout();
  };
  EXPECT_EQ(read(), "");
  s.db->Logger->Data.Level = "debug";
  const std::string line = read();
  EXPECT_NE(
      line.find(
          R"(Db/QueryRow query=SELECT COUNT(*) FROM gardens WHERE name = "a" log/kind=queries)"),
      std::string::npos)
      << line;
}

TEST(MockSqlIplTest, AnswersFromItsQueuesAndRecordsTheCalls) {
  sql_db::MockSqlIpl mock;
  auto [db, err] = mock.Open("");
  ASSERT_EQ(err, nullptr);
  // The queued row declares column types DATETIME and "", which scan into a NullTime and an
  // integer. Each call is recorded, a call on an empty queue raises, and Reset clears the record.
  mock.AddQueryRowResponse({dbapi::Row(
      dbapi::StaticRows({"DATETIME", ""}, {{std::string("2024-03-01"), std::int64_t{4}}}))});
  dbapi::NullTime t;
  std::int64_t n = 0;
  EXPECT_EQ(mock.QueryRow(*db, "SELECT x", {std::string("a")}).Scan({&t, &n}), nullptr);
  EXPECT_TRUE(t.Valid);
  EXPECT_EQ(n, 4);
  ASSERT_EQ(mock.QueryRowCalls().size(), 1u);
  EXPECT_EQ(mock.QueryRowCalls()[0].Query, "SELECT x");
  try {
    mock.QueryRow(*db, "SELECT y", {});
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_EQ(erro::As(r.Err())->Text, "no more query row responses registered");
  }
  mock.Reset();
  EXPECT_TRUE(mock.QueryRowCalls().empty());
}

TEST(PgSqlIplTest, NumbersMarkersAndIsNeverOpened) {
  sql_db::PgSqlIpl pg;
  // Numbering counts every ? in the text, including the one inside the quoted literal.
  EXPECT_EQ(sql_db::NumberPlaceholders("a = ? AND b IN (?,?) AND c = '?'"),
            "a = $1 AND b IN ($2,$3) AND c = '$4'");
  EXPECT_EQ(pg.Placeholder(2), "$2");
  EXPECT_EQ(pg.Driver(), "postgres");
  // Open returns no handle and an error.
  auto [db, err] = pg.Open("host=localhost");
  EXPECT_EQ(db, nullptr);
  ASSERT_NE(err, nullptr);
}

}  // namespace
