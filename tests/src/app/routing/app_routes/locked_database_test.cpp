// The whole application on a loopback port while another connection holds the database file's
// write lock, as another process would: waiting writes hold up neither the health check nor
// reads, a write that waits past the busy timeout fails without writing, and the writes that
// were waiting when the lock goes are all kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/src/app/routing/app_routes/logged_in_app.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"

namespace {

using engine::testing::Exchange;
using engine::testing::LoopbackSocket;
using engine::testing::ParseReplies;
using std::chrono::milliseconds;

// A second connection to the file that takes its write lock until Release.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~LockHolder() {
    Release();
    sqlite3_close(db_);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool Locked() const { return locked_; }
  void Release() {
    if (locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    locked_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

class LockedDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(app_.engine->Bind("127.0.0.1", 0), nullptr);
    serving_ = std::thread([this] { EXPECT_EQ(app_.engine->ServeBound(), nullptr); });
  }
  void TearDown() override {
    app_.engine->Stop();
    serving_.join();
  }
  int Port() const { return app_.engine->BoundPort(); }

  std::string CreateUserRequest(const std::string& name) const {
    const std::string body = R"({"name":")" + name + R"("})";
    return "POST /api/v1/create-user HTTP/1.1\r\nHost: a\r\nCookie: " + app_.cookie +
           "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  int CreateUser(const std::string& name) {
    LoopbackSocket socket(Port());
    if (!socket.Send(CreateUserRequest(name))) return 0;
    const auto replies = ParseReplies(socket.ReadAnswers(1, std::chrono::seconds(30)));
    return replies.empty() ? 0 : replies.front().status;
  }
  std::int64_t Users(const std::string& name) {
    std::int64_t n = -1;
    app_.c.SqlDb->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM users WHERE name = ?", {name})
        .Scan({&n});
    return n;
  }

  app_routes::testing::LoggedInApp app_;
  std::thread serving_;
};

TEST_F(LockedDatabaseTest, WaitingWritesHoldUpNeitherPingNorReadsAndNoAcknowledgedWriteIsLost) {
  ASSERT_EQ(CreateUser("before"), 200);
  dbapi::Db& db = app_.c.SqlDb->GetDb(ctx::Background());

  // Held past the busy timeout, a write fails and writes nothing.
  db.SetBusyTimeout(100);
  {
    LockHolder lock(app_.file.Path());
    ASSERT_TRUE(lock.Locked());
    EXPECT_EQ(CreateUser("refused"), 500);
    EXPECT_EQ(Exchange(Port(), "GET", "/ping").status, 200);
  }

  // Held for as long as the test looks: the writes wait for the lock meanwhile.
  db.SetBusyTimeout(30'000);
  std::vector<std::unique_ptr<LoopbackSocket>> writes;
  {
    LockHolder lock(app_.file.Path());
    ASSERT_TRUE(lock.Locked());
    for (int i = 0; i < 4; ++i) {
      writes.push_back(std::make_unique<LoopbackSocket>(Port()));
      ASSERT_TRUE(writes.back()->Send(CreateUserRequest("during")));
    }
    EXPECT_EQ(Exchange(Port(), "GET", "/ping").body, R"({"message":"pong"})");
    const auto list = Exchange(Port(), "GET", "/app/list-users", "Cookie: " + app_.cookie + "\r\n");
    EXPECT_EQ(list.status, 200);
    EXPECT_NE(list.body.find("before"), std::string::npos);
    // The reads were answered while every write still waited.
    for (auto& write : writes) EXPECT_FALSE(write->Readable(milliseconds(0)));
  }
  for (auto& write : writes) {
    const auto replies = ParseReplies(write->ReadAnswers(1, std::chrono::seconds(30)));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().status, 200);
  }
  EXPECT_EQ(CreateUser("after"), 200);

  EXPECT_EQ(Users("before"), 1);
  EXPECT_EQ(Users("refused"), 0);
  EXPECT_EQ(Users("during"), 4);
  EXPECT_EQ(Users("after"), 1);
}

}  // namespace
