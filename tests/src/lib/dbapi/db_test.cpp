#include "src/lib/dbapi/db.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "src/lib/dbapi/read_snapshot.hpp"
#include "src/lib/dbapi/reads_only.hpp"
#include "tests/src/lib/sql_db/other_process.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

// A handle on a fresh database file made from the shipped schema.
struct DbFileFixture {
  sql_test::SchemaFile file;
  std::shared_ptr<dbapi::Db> db = dbapi::Db::Open("sqlite3", file.Path()).first;

  void exec(const std::string& text) {
    auto [res, err] = db->Exec(text, {});
    if (err) throw std::runtime_error(err->Error());
  }
  std::int64_t count(dbapi::Db& on, const std::string& table) {
    std::int64_t n = -1;
    if (auto err = on.QueryRow("SELECT COUNT(*) FROM " + table, {}).Scan({&n}))
      throw std::runtime_error(err->Error());
    return n;
  }
};

TEST(DbTest, ReadsRunBesideOpenRowsAndAnOpenTransaction) {
  DbFileFixture f;
  f.exec("INSERT INTO users(name) VALUES ('Ann'), ('Bob')");

  // With one shared connection the second read would wait forever for the first rows.
  auto [open, err] = f.db->Query("SELECT name FROM users ORDER BY id", {});
  ASSERT_EQ(err, nullptr);
  ASSERT_TRUE(open.Next());
  EXPECT_EQ(f.count(*f.db, "users"), 2);

  auto [tx, beginErr] = f.db->Begin();
  ASSERT_EQ(beginErr, nullptr);
  ASSERT_EQ(tx->Exec("INSERT INTO users(name) VALUES ('Cid')", {}).second, nullptr);
  // The transaction sees its own write; a read outside it sees what was committed.
  std::int64_t inside = 0;
  ASSERT_EQ(tx->QueryRow("SELECT COUNT(*) FROM users", {}).Scan({&inside}), nullptr);
  EXPECT_EQ(inside, 3);
  EXPECT_EQ(f.count(*f.db, "users"), 2);
  ASSERT_EQ(tx->Commit(), nullptr);
  EXPECT_EQ(f.count(*f.db, "users"), 3);

  std::string first;
  ASSERT_EQ(open.Scan({&first}), nullptr);
  EXPECT_EQ(first, "Ann");
}

TEST(DbTest, TheSameStatementOpenTwiceOnOneConnectionStepsApart) {
  DbFileFixture f;
  f.exec("INSERT INTO users(name) VALUES ('Ann'), ('Bob'), ('Cid')");
  auto [tx, err] = f.db->Begin();
  ASSERT_EQ(err, nullptr);
  const std::string text = "SELECT name FROM users WHERE id >= ? ORDER BY id";
  // Inside the transaction both reads share its connection and so its statement cache.
  for (int round = 0; round < 3; ++round) {
    auto [first, err1] = tx->Query(text, {std::int64_t{1}});
    auto [second, err2] = tx->Query(text, {std::int64_t{2}});
    ASSERT_EQ(err1, nullptr);
    ASSERT_EQ(err2, nullptr);
    std::string a, b;
    ASSERT_TRUE(first.Next());
    ASSERT_TRUE(second.Next());
    ASSERT_EQ(first.Scan({&a}), nullptr);
    ASSERT_EQ(second.Scan({&b}), nullptr);
    EXPECT_EQ(a, "Ann") << round;
    EXPECT_EQ(b, "Bob") << round;
    // Closed in either order, each comes back unbound for the next round.
    if (round % 2 == 0) {
      first.Close();
      second.Close();
    } else {
      second.Close();
      first.Close();
    }
  }
  std::string last;
  EXPECT_EQ(tx->QueryRow(text, {std::int64_t{3}}).Scan({&last}), nullptr);
  EXPECT_EQ(last, "Cid");
  EXPECT_NE(tx->QueryRow(text, {}).Scan({&last}), nullptr);  // one argument short
  ASSERT_EQ(tx->Commit(), nullptr);
}

TEST(DbTest, AWriteIsSeenByTheNextReadOnEveryReader) {
  DbFileFixture f;
  // Hold every reader at once so that each has run a read before the write.
  std::vector<dbapi::Rows> held;
  for (int i = 0; i < dbapi::Db::ReadConnections(); ++i) {
    auto [rows, err] = f.db->Query("SELECT COUNT(*) FROM gardens", {});
    ASSERT_EQ(err, nullptr);
    ASSERT_TRUE(rows.Next());
    held.push_back(std::move(rows));
  }
  held.clear();
  f.exec("INSERT INTO gardens(name, picture) VALUES ('Rose', '')");
  for (int i = 0; i < dbapi::Db::ReadConnections(); ++i) {
    auto [rows, err] = f.db->Query("SELECT name FROM gardens", {});
    ASSERT_EQ(err, nullptr);
    std::string name;
    ASSERT_TRUE(rows.Next()) << "reader " << i;
    ASSERT_EQ(rows.Scan({&name}), nullptr);
    EXPECT_EQ(name, "Rose");
    held.push_back(std::move(rows));
  }
}

TEST(DbTest, ConcurrentReadsAndWritesAllComplete) {
  DbFileFixture f;
  constexpr int kWrites = 50;
  std::atomic<int> failures{0};
  std::atomic<bool> writing{true};
  std::vector<std::thread> readers;
  for (int i = 0; i < 2 * dbapi::Db::ReadConnections(); ++i) {
    readers.emplace_back([&] {
      std::int64_t last = 0;
      while (writing) {
        std::int64_t n = 0;
        if (f.db->QueryRow("SELECT COUNT(*) FROM users", {}).Scan({&n}) || n < last) ++failures;
        last = n;
      }
    });
  }
  for (int i = 0; i < kWrites; ++i) {
    auto [tx, err] = f.db->Begin();
    if (err || tx->Exec("INSERT INTO users(name) VALUES ('u')", {}).second || tx->Commit())
      ++failures;
  }
  writing = false;
  for (auto& t : readers) t.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(f.count(*f.db, "users"), kWrites);
}

TEST(DbTest, AQueryThatWritesRunsOnTheWriter) {
  DbFileFixture f;
  auto [rows, err] = f.db->Query("INSERT INTO users(name) VALUES ('Ann') RETURNING id", {});
  ASSERT_EQ(err, nullptr);
  std::int64_t id = 0;
  ASSERT_TRUE(rows.Next());
  ASSERT_EQ(rows.Scan({&id}), nullptr);
  EXPECT_EQ(id, 1);
  rows.Close();
  EXPECT_EQ(f.count(*f.db, "users"), 1);
}

TEST(DbTest, WhileReadsOnlyHoldsEveryWriteOfItsThreadIsRefusedAndReadsGoOn) {
  DbFileFixture f;
  f.exec("INSERT INTO users(name) VALUES ('Ann')");
  {
    const dbapi::ReadsOnly readsOnly;
    EXPECT_NE(f.db->Exec("INSERT INTO users(name) VALUES ('Bob')", {}).second, nullptr);
    EXPECT_NE(f.db->Query("INSERT INTO users(name) VALUES ('Bob') RETURNING id", {}).second,
              nullptr);
    EXPECT_NE(f.db->Begin().second, nullptr);
    EXPECT_NE(f.db->Prepare("INSERT INTO users(name) VALUES (?)").second, nullptr);
    EXPECT_EQ(f.count(*f.db, "users"), 1);
    // Another thread is not bound by it.
    std::thread other([&] { f.exec("INSERT INTO users(name) VALUES ('Cy')"); });
    other.join();
    { const dbapi::ReadsOnly nested; }
    EXPECT_TRUE(dbapi::ReadsOnly::Active());
  }
  EXPECT_FALSE(dbapi::ReadsOnly::Active());
  f.exec("INSERT INTO users(name) VALUES ('Dee')");
  EXPECT_EQ(f.count(*f.db, "users"), 3);
}

TEST(DbTest, ADatabaseInMemoryKeepsToOneConnection) {
  // Every connection to memory is a database of its own: reads must share the writer's.
  auto [db, err] = dbapi::Db::Open("sqlite3", "file::memory:");
  ASSERT_EQ(err, nullptr);
  ASSERT_EQ(db->Exec("CREATE TABLE t(x INTEGER)", {}).second, nullptr);
  ASSERT_EQ(db->Exec("INSERT INTO t VALUES (7)", {}).second, nullptr);
  std::int64_t x = 0;
  ASSERT_EQ(db->QueryRow("SELECT x FROM t", {}).Scan({&x}), nullptr);
  EXPECT_EQ(x, 7);
}

}  // namespace

namespace {

// A write held up by a lock of another connection (another process) waits out the busy
// timeout, fails without writing, and the next write after the lock is gone succeeds; a write
// made beside its own thread's transaction fails at once instead of waiting for ever.
TEST(DbTest, LockedWritesFailAfterTheBusyTimeoutAndTheNextOnesSucceed) {
  DbFileFixture f;
  f.exec("INSERT INTO users(name) VALUES ('before')");
  f.db->SetBusyTimeout(50);
  auto [holder, openErr] = dbapi::Db::Open("sqlite3", f.file.Path());
  ASSERT_EQ(openErr, nullptr);
  auto [held, holdErr] = holder->Begin();
  ASSERT_EQ(holdErr, nullptr);
  ASSERT_EQ(held->Exec("INSERT INTO users(name) VALUES ('holder')", {}).second, nullptr);

  EXPECT_NE(f.db->Exec("INSERT INTO users(name) VALUES ('refused')", {}).second, nullptr);
  // Reads go on beside the lock.
  EXPECT_EQ(f.count(*f.db, "users"), 1);
  ASSERT_EQ(held->Rollback(), nullptr);
  f.exec("INSERT INTO users(name) VALUES ('after')");
  EXPECT_EQ(f.count(*f.db, "users"), 2);

  auto [tx, beginErr] = f.db->Begin();
  ASSERT_EQ(beginErr, nullptr);
  EXPECT_NE(f.db->Exec("INSERT INTO users(name) VALUES ('beside')", {}).second, nullptr);
  ASSERT_EQ(tx->Commit(), nullptr);
  f.exec("INSERT INTO users(name) VALUES ('later')");
  EXPECT_EQ(f.count(*f.db, "users"), 3);
}

TEST(DbTest, EveryConnectionKeepsThePageCacheItWasGiven) {
  DbFileFixture f;
  f.db->SetCacheKiB(4321);
  // Held open, the first reader's rows make the second read take a reader of its own.
  auto [open, err] = f.db->Query("SELECT cache_size FROM pragma_cache_size()", {});
  ASSERT_EQ(err, nullptr);
  ASSERT_TRUE(open.Next());
  std::int64_t first = 0, second = 0, writer = 0;
  ASSERT_EQ(open.Scan({&first}), nullptr);
  ASSERT_EQ(f.db->QueryRow("SELECT cache_size FROM pragma_cache_size()", {}).Scan({&second}),
            nullptr);
  auto [tx, beginErr] = f.db->Begin();
  ASSERT_EQ(beginErr, nullptr);
  ASSERT_EQ(tx->QueryRow("PRAGMA cache_size", {}).Scan({&writer}), nullptr);
  ASSERT_EQ(tx->Rollback(), nullptr);
  // A negative size counts KiB.
  EXPECT_EQ(first, -4321);
  EXPECT_EQ(second, -4321);
  EXPECT_EQ(writer, -4321);
}

TEST(DbTest, TablesCountChangesOnlyOnceTheWriteHasCommitted) {
  DbFileFixture f;
  const auto counts = [&] {
    return std::vector<std::uint64_t>{f.db->ChangesOf("users"), f.db->ChangesOf("gardens"),
                                      f.db->ChangesOf("plants")};
  };
  using Counts = std::vector<std::uint64_t>;
  f.exec("INSERT INTO users(name) VALUES ('Ann')");
  EXPECT_EQ(counts(), (Counts{1, 0, 0}));

  auto [tx, beginErr] = f.db->Begin();
  ASSERT_EQ(beginErr, nullptr);
  ASSERT_EQ(tx->Exec("INSERT INTO gardens(name, picture) VALUES ('A', ''), ('B', '')", {}).second,
            nullptr);
  ASSERT_EQ(tx->Exec("UPDATE users SET name = 'Bo'", {}).second, nullptr);
  EXPECT_EQ(counts(), (Counts{1, 0, 0})) << "nothing is committed yet";
  ASSERT_EQ(tx->Commit(), nullptr);
  EXPECT_EQ(counts(), (Counts{2, 1, 0})) << "one transaction counts once per table";

  // A write that answers rows is committed when its rows are closed.
  {
    auto [rows, err] = f.db->Query("UPDATE gardens SET name = 'C' WHERE id = 1 RETURNING id", {});
    ASSERT_EQ(err, nullptr);
    EXPECT_TRUE(rows.Next());
  }
  EXPECT_EQ(counts(), (Counts{2, 2, 0}));

  // In a group only the group's own commit counts.
  ASSERT_EQ(f.db->OpenGroup(), nullptr);
  auto [inGroup, groupErr] = f.db->Begin();
  ASSERT_EQ(groupErr, nullptr);
  ASSERT_EQ(inGroup
                ->Exec("INSERT INTO plants(description, exposition, harvested, name, "
                       "perennial, planting_schema, reference, size) "
                       "VALUES ('', '', 0, 'Pea', 0, '{}', '', 0)",
                       {})
                .second,
            nullptr);
  ASSERT_EQ(inGroup->Commit(), nullptr);
  f.exec("UPDATE users SET name = 'Cy'");
  EXPECT_EQ(counts(), (Counts{2, 2, 0}));
  ASSERT_EQ(f.db->CloseGroup(), nullptr);
  EXPECT_EQ(counts(), (Counts{3, 2, 1}));
}

TEST(DbTest, ASnapshotsReadsShareOneViewUntilTheThreadWrites) {
  DbFileFixture f;
  f.exec("INSERT INTO users(name) VALUES ('Ann')");
  const auto users = [&] { return f.count(*f.db, "users"); };
  const auto elsewhere = [&](const std::string& name) {
    std::thread([&] { f.exec("INSERT INTO users(name) VALUES ('" + name + "')"); }).join();
  };
  dbapi::Rows open;
  {
    const dbapi::ReadSnapshot snapshot;
    EXPECT_EQ(users(), 1);
    { const dbapi::ReadSnapshot inner; }
    elsewhere("Bob");
    EXPECT_EQ(users(), 1) << "a write of another thread comes after the view";
    f.exec("INSERT INTO users(name) VALUES ('Cid')");
    EXPECT_EQ(users(), 3) << "the thread's own write ends the view";
    {
      const dbapi::OwnReads own;
      elsewhere("Dee");
      EXPECT_EQ(users(), 4);
    }
    EXPECT_EQ(users(), 3);
    auto [rows, err] = f.db->Query("SELECT name FROM users ORDER BY id", {});
    ASSERT_EQ(err, nullptr);
    open = std::move(rows);
  }
  EXPECT_EQ(users(), 4);
  // Rows open at the snapshot's end keep its view until they are closed.
  elsewhere("Eve");
  std::vector<std::string> names;
  while (open.Next()) {
    std::string name;
    ASSERT_EQ(open.Scan({&name}), nullptr);
    names.push_back(name);
  }
  ASSERT_EQ(open.Close(), nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(users(), 5);
}

// A file as the sqlite3 shell makes it has a rollback journal; when another process holds it
// locked as the server starts, the write-ahead log is set up once the lock is gone, not dropped
// for good, and the reads then run beside the writes.
TEST(DbTest, ConnectWaitsOutAnotherProcesssLockAndSetsUpTheLog) {
  sql_test::SchemaFile file;
  sql_test::OtherProcess other(file.Path());
  ASSERT_EQ(other.JournalMode(), "delete");
  other.Exec("BEGIN EXCLUSIVE");
  auto db = dbapi::Db::Open("sqlite3", file.Path()).first;
  db->SetBusyTimeout(20);
  std::atomic<int> waits{0};
  std::thread release([&] {
    while (waits.load() < 3) std::this_thread::yield();
    other.Exec("COMMIT");
  });
  const auto err = db->Connect([&](const std::string& why) {
    EXPECT_NE(why.find("locked"), std::string::npos) << why;
    ++waits;
  });
  release.join();
  EXPECT_EQ(err, nullptr) << err->Error();
  EXPECT_GE(waits.load(), 3);
  EXPECT_EQ(sql_test::OtherProcess(file.Path()).JournalMode(), "wal");
  // Held by the other process, the write lock no longer holds up a read.
  other.Exec("BEGIN EXCLUSIVE");
  other.Exec("INSERT INTO users(name) VALUES ('uncommitted')");
  std::int64_t n = -1;
  EXPECT_EQ(db->QueryRow("SELECT COUNT(*) FROM users", {}).Scan({&n}), nullptr);
  EXPECT_EQ(n, 0);
  other.Exec("ROLLBACK");
  // Made already, the connection is not set up again.
  EXPECT_EQ(db->Connect(nullptr), nullptr);
}

TEST(DbTest, AFileThatCannotHaveALogIsServedWithoutOne) {
  auto db = dbapi::Db::Open("sqlite3", "file::memory:").first;
  const auto err = db->Connect([](const std::string&) { ADD_FAILURE() << "nothing to wait for"; });
  ASSERT_NE(err, nullptr);
  EXPECT_NE(err->Error().find("memory"), std::string::npos) << err->Error();
  ASSERT_EQ(db->Exec("CREATE TABLE t(x)", {}).second, nullptr);
  ASSERT_EQ(db->Exec("INSERT INTO t VALUES (1)", {}).second, nullptr);
  std::int64_t n = -1;
  EXPECT_EQ(db->QueryRow("SELECT COUNT(*) FROM t", {}).Scan({&n}), nullptr);
  EXPECT_EQ(n, 1);
}

// What tells a kept copy of the data that another process wrote: this handle's own commits
// never move the count, another's always do, and while this handle's writer is busy it says it
// cannot tell rather than wait.
TEST(DbTest, OutsideChangesMoveForEveryCommitButThisHandlesOwn) {
  DbFileFixture f;
  sql_test::OtherProcess other(f.file.Path());
  const auto start = f.db->OutsideChanges();
  ASSERT_TRUE(start.has_value());
  f.exec("INSERT INTO users(name) VALUES ('own')");
  EXPECT_EQ(f.db->OutsideChanges(), start);
  EXPECT_EQ(f.db->OutsideChanges(), start);

  other.Exec("INSERT INTO users(name) VALUES ('outside')");
  const auto afterOutside = f.db->OutsideChanges();
  ASSERT_TRUE(afterOutside.has_value());
  EXPECT_GT(*afterOutside, *start);
  f.exec("UPDATE users SET name = 'own again' WHERE name = 'own'");
  EXPECT_EQ(f.db->OutsideChanges(), afterOutside);

  // Another process and this handle both commit between two looks: the outside one is seen.
  other.Exec("DELETE FROM users WHERE name = 'outside'");
  f.exec("INSERT INTO users(name) VALUES ('mine')");
  const auto both = f.db->OutsideChanges();
  ASSERT_TRUE(both.has_value());
  EXPECT_GT(*both, *afterOutside);

  // The writer held by another thread's transaction: a commit since cannot be told apart.
  std::atomic<bool> begun{false}, looked{false};
  std::thread holder([&] {
    auto [tx, err] = f.db->Begin();
    ASSERT_EQ(err, nullptr);
    begun = true;
    while (!looked) std::this_thread::yield();
    EXPECT_EQ(tx->Commit(), nullptr);
  });
  while (!begun) std::this_thread::yield();
  EXPECT_EQ(f.db->OutsideChanges(), both) << "nothing committed since: no need to ask the writer";
  other.Exec("INSERT INTO users(name) VALUES ('while held')");
  EXPECT_EQ(f.db->OutsideChanges(), std::nullopt);
  looked = true;
  holder.join();
  const auto released = f.db->OutsideChanges();
  ASSERT_TRUE(released.has_value());
  EXPECT_GT(*released, *both);
}

// Readers that keep an old view keep the log from starting over; once they are done, the next
// write empties it, so the file does not keep the size a busy spell gave it.
TEST(DbTest, TheLogStartsOverOnceItHoldsFourMiBAndNoReaderNeedsIt) {
  DbFileFixture f;
  const std::string wal = f.file.Path() + "-wal";
  const std::string picture(64 << 10, 'p');
  const auto write = [&](int rows) {
    for (int i = 0; i < rows; ++i) {
      ASSERT_EQ(f.db->Exec("INSERT INTO gardens(name, picture) VALUES ('g', ?)", {picture}).second,
                nullptr);
    }
  };
  write(100);
  EXPECT_LT(std::filesystem::file_size(wal), std::uintmax_t{5} << 20) << "without readers";

  sql_test::OtherProcess reader(f.file.Path());
  reader.Exec("BEGIN");
  reader.Exec("SELECT COUNT(*) FROM gardens");
  write(150);
  EXPECT_GT(std::filesystem::file_size(wal), std::uintmax_t{8} << 20) << "an old view holds it";
  reader.Exec("COMMIT");
  // A failed restart is tried again after a while, not on every commit.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  write(1);
  EXPECT_LE(std::filesystem::file_size(wal), std::uintmax_t{4} << 20);
}

}  // namespace
