// Groups of the write workers on a real database: requests that wait together share one commit,
// each keeps its own transaction as a savepoint, and none is answered before the commit.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/lib/dbapi/db.hpp"
#include "src/lib/engine/worker_pool.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

// A write pool of one worker whose groups commit on a fresh database file. Its first job waits
// for Release, so that every job submitted meanwhile is queued behind it and the queued ones
// run as one group, whatever the timing.
class WriteGroupFixture {
 public:
  struct Answer {
    bool kept = false;
    // Whether the group had ended (committed or failed) when the answer was sent.
    bool afterClose = false;
    std::string outcome;
  };

  WriteGroupFixture() {
    engine::JobGroupHooks hooks;
    hooks.open = [this] {
      ++opened_;
      return db->OpenGroup() == nullptr;
    };
    hooks.jobChanged = [this] { return db->TakeGroupChanged(); };
    hooks.close = [this] {
      const bool committed = db->CloseGroup() == nullptr;
      std::lock_guard lock(mu_);
      closed_ = true;
      return committed;
    };
    hooks.window = std::chrono::hours(1);
    pool_ = std::make_unique<engine::WorkerPool>(1, 64, std::move(hooks));
    pool_->TrySubmit([this] {
      std::unique_lock lock(mu_);
      changed_.wait(lock, [this] { return released_; });
    });
  }

  ~WriteGroupFixture() {
    Release();
    pool_.reset();
  }

  void exec(const std::string& text) {
    if (auto err = db->Exec(text, {}).second) throw std::runtime_error(err->Error());
  }
  std::int64_t count(const std::string& query) {
    std::int64_t n = -1;
    if (auto err = db->QueryRow(query, {}).Scan({&n})) throw std::runtime_error(err->Error());
    return n;
  }

  // Queues a request named name: work runs on the worker and says what the request answers.
  void Submit(const std::string& name, std::function<std::string()> work) {
    ++submitted_;
    ASSERT_TRUE(pool_->TrySubmit([this, name, work = std::move(work)] {
      std::string outcome = work();
      engine::WorkerPool::Deliver([this, name, outcome](bool kept) {
        std::lock_guard lock(mu_);
        answers_[name] = Answer{kept, closed_, outcome};
        changed_.notify_all();
      });
    }));
  }

  void Release() {
    std::lock_guard lock(mu_);
    released_ = true;
    changed_.notify_all();
  }

  // Releases the first job and waits for every answer.
  std::map<std::string, Answer> Answers() {
    Release();
    std::unique_lock lock(mu_);
    changed_.wait(lock, [this] { return answers_.size() == submitted_; });
    return answers_;
  }

  int Groups() const { return opened_; }

  sql_test::SchemaFile file;
  std::shared_ptr<dbapi::Db> db = dbapi::Db::Open("sqlite3", file.Path()).first;

 private:
  std::mutex mu_;
  std::condition_variable changed_;
  bool released_ = false;
  bool closed_ = false;
  std::size_t submitted_ = 0;
  std::map<std::string, Answer> answers_;
  std::atomic<int> opened_{0};
  std::unique_ptr<engine::WorkerPool> pool_;
};

// A create as the handlers make it: the insert in a transaction, then the row read back outside
// it. "ok" when both worked, else the failure.
std::string CreateUser(dbapi::Db& db, const dbapi::Value& name) {
  auto [tx, err] = db.Begin();
  if (err) return err->Error();
  if (auto insertErr = tx->Exec("INSERT INTO users(name) VALUES (?)", {name}).second) {
    tx->Rollback();
    return insertErr->Error();
  }
  if (auto commitErr = tx->Commit()) return commitErr->Error();
  std::int64_t found = 0;
  if (auto readErr =
          db.QueryRow("SELECT COUNT(*) FROM users WHERE name = ?", {name}).Scan({&found})) {
    return readErr->Error();
  }
  return found == 1 ? "ok" : "not found";
}

TEST(WriteGroupTest, CreatesThatWaitTogetherAreStoredAndAnsweredAfterOneCommit) {
  WriteGroupFixture f;
  for (const std::string name : {"Ann", "Bob", "Cid", "Dee"}) {
    f.Submit(name, [&f, name] { return CreateUser(*f.db, name); });
  }
  const auto answers = f.Answers();

  EXPECT_EQ(f.Groups(), 1);
  for (const auto& [name, answer] : answers) {
    // Each found its own row, which only the writing connection could see before the commit.
    EXPECT_EQ(answer.outcome, "ok") << name;
    EXPECT_TRUE(answer.kept) << name;
    EXPECT_TRUE(answer.afterClose) << name;
  }
  EXPECT_EQ(f.count("SELECT COUNT(*) FROM users"), 4);
}

TEST(WriteGroupTest, AFailingWriteTakesOnlyItsOwnChangesBack) {
  WriteGroupFixture f;
  f.Submit("Ann", [&f] { return CreateUser(*f.db, std::string("Ann")); });
  // Its first insert is taken back with the transaction that the second (a NULL name) fails.
  f.Submit("broken", [&f] {
    auto [tx, err] = f.db->Begin();
    if (err) return err->Error();
    tx->Exec("INSERT INTO users(name) VALUES ('half')", {});
    auto failed = tx->Exec("INSERT INTO users(name) VALUES (NULL)", {}).second;
    tx->Rollback();
    return failed ? std::string("failed") : std::string("ok");
  });
  // Dropped unfinished, a transaction rolls back as well.
  f.Submit("dropped", [&f] {
    auto [tx, err] = f.db->Begin();
    if (err) return err->Error();
    tx->Exec("INSERT INTO users(name) VALUES ('dropped')", {});
    return std::string("dropped");
  });
  f.Submit("Bob", [&f] { return CreateUser(*f.db, std::string("Bob")); });
  const auto answers = f.Answers();

  EXPECT_EQ(f.Groups(), 1);
  EXPECT_EQ(answers.at("broken").outcome, "failed");
  EXPECT_EQ(answers.at("Ann").outcome, "ok");
  EXPECT_EQ(answers.at("Bob").outcome, "ok");
  for (const auto& [name, answer] : answers) EXPECT_TRUE(answer.kept) << name;
  EXPECT_EQ(f.count("SELECT COUNT(*) FROM users WHERE name IN ('Ann', 'Bob')"), 2);
  EXPECT_EQ(f.count("SELECT COUNT(*) FROM users"), 2);
}

TEST(WriteGroupTest, AFailedCommitKeepsNothingAndNoWriterIsToldItWasStored) {
  WriteGroupFixture f;
  f.exec("PRAGMA foreign_keys=ON");
  f.exec("CREATE TABLE parents(id INTEGER PRIMARY KEY)");
  f.exec(
      "CREATE TABLE kids(id INTEGER PRIMARY KEY, parent INTEGER REFERENCES parents(id) "
      "DEFERRABLE INITIALLY DEFERRED)");
  f.Submit("Ann", [&f] { return CreateUser(*f.db, std::string("Ann")); });
  // Its own transaction commits; the missing parent is only found by the group's COMMIT.
  f.Submit("orphan", [&f] {
    auto [tx, err] = f.db->Begin();
    if (err) return err->Error();
    if (auto insertErr = tx->Exec("INSERT INTO kids(parent) VALUES (999)", {}).second)
      return insertErr->Error();
    auto commitErr = tx->Commit();
    return commitErr ? commitErr->Error() : std::string("ok");
  });
  f.Submit("reader", [&f] { return std::to_string(f.count("SELECT COUNT(*) FROM parents")); });
  const auto answers = f.Answers();

  EXPECT_EQ(f.Groups(), 1);
  EXPECT_FALSE(answers.at("Ann").kept);
  EXPECT_FALSE(answers.at("orphan").kept);
  // A request that wrote nothing lost nothing: its own answer stands.
  EXPECT_TRUE(answers.at("reader").kept);
  EXPECT_EQ(answers.at("reader").outcome, "0");
  EXPECT_EQ(f.count("SELECT COUNT(*) FROM users"), 0);
  EXPECT_EQ(f.count("SELECT COUNT(*) FROM kids"), 0);
  // The connection is left clean for the writes after the group.
  f.exec("INSERT INTO users(name) VALUES ('after')");
  EXPECT_EQ(f.count("SELECT COUNT(*) FROM users"), 1);
}

}  // namespace
