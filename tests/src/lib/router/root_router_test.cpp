/*
 * Tests the engine that the root router assembles on a testing::Stack, with ProbeRouter mounted
 * everywhere. The tests cover the engine mode and layer count set by the environment, the check of
 * memory settings, a fresh uid for each request, and which POST paths run with database writes
 * refused. They also cover Write's handling of line breaks, failure answers inside and outside
 * development, the dropping of flashes by the error page, and development records. A second part
 * serves the real application on a loopback port while another SQLite connection holds the file's
 * write lock.
 */
#include "src/lib/router/root_router.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/fault/raised.hpp"
#include "src/lib/dbapi/reads_only.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/flash/session.hpp"
#include "tests/src/app/routing/app_routes/logged_in_app.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace router {
namespace {

using testing::Req;

// Routes that answer with what the chain gave them, or fail.
struct ProbeRouter : Mountable {
  // The tests show that POSTs to these paths run with dbapi::ReadsOnly active. /api/v1/create-user
  // is not listed, so it may write.
  std::vector<std::string> ReadOnlyPaths() const override {
    return {"/ajx/search", "/ajx/autocomplete", "/auth/login", "/api/v1/list-users"};
  }
  void Act(const ctx::Context&, engine::Engine& engine) const override {
    // Answers the uid that the chain set, or "none" when it is absent.
    engine.GET("/uid", [](engine::Context& c) {
      const auto* uid = c.GetAs<std::string>("uid");
      c.String(200, uid ? *uid : "none");
    });
    // A route with a path parameter, used by the development record test.
    engine.GET("/items/:id", [](engine::Context& c) { c.String(200, "item"); });
    // erro::P raises the error. The GET failure carries the key-value pair garden=g1.
    engine.GET("/fail", [](engine::Context&) { erro::P(erro::N("boom")->KV("garden", "g1")); });
    engine.POST("/fail", [](engine::Context&) { erro::P(erro::N("boom")); });
    // Tells whether the database would refuse this request's writes.
    const auto guard = [](engine::Context& c) {
      // Reports the read-only flag while the request is being handled.
      c.String(200, dbapi::ReadsOnly::Active() ? "reads only" : "may write");
    };
    engine.POST("/ajx/search", guard);
    engine.POST("/ajx/autocomplete", guard);
    engine.POST("/auth/login", guard);
    engine.POST("/api/v1/list-users", guard);
    engine.POST("/api/v1/create-user", guard);
    // Raises a bare text rather than an error value. The tests expect a bare 500 for it even in
    // development.
    engine.GET("/misuse", [](engine::Context&) { throw fault::Raised(std::string("misuse")); });
    engine.GET("/flash", [](engine::Context& c) {
      // Saves a flash into the session and raises if the save fails.
      auto& session = flash::Session::Of(c);
      session.AddFlash("success|Saved");
      if (auto err = session.Save()) erro::P(err);
      c.String(200, "flashed");
    });
    engine.GET("/page", [](engine::Context& c) {
      std::string shown;
      // Concatenates the pending flashes; the body is empty when there are none.
      for (const auto& flash : flash::Session::Of(c).Flashes()) shown += flash;
      c.String(200, shown);
    });
  }
};

class RootRouterTest : public ::testing::Test {
 protected:
  // Each call replaces stack_ with a new stack for env and returns the engine that Root.Setup
  // builds from it.
  std::unique_ptr<engine::Engine> setUp(const std::string& env) {
    stack_ = std::make_unique<testing::Stack>(env);
    stack_->MountEverywhere(std::make_shared<ProbeRouter>());
    return stack_->Root.Setup(ctx::Background());
  }

  // The answer and what the logger printed meanwhile.
  static std::pair<engine::Response, std::string> handle(engine::Engine& app,
                                                         engine::Request request) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Both streams are captured so that logger output stays out of the test log. Only stdout is
    // returned, and stderr is discarded.
    auto response = app.Handle(std::move(request));
    std::string out = ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    return {std::move(response), std::move(out)};
  }

  std::unique_ptr<testing::Stack> stack_;
};

TEST_F(RootRouterTest, ModeLayerCountAndAccessLinesFollowTheEnvironment) {
  struct Case {
    std::string env;
    engine::Mode mode;
    std::size_t layers;
    bool accessPrinted;
  };
  // Starting from Debug shows that each Setup sets the mode itself rather than leaving the
  // previous one in place.
  engine::SetMode(engine::Mode::Debug);
  // Development adds one layer, 7 against 6, and is the only mode that prints "[HTTP]" access
  // lines.
  for (const Case& k :
       {Case{"prod", engine::Mode::Release, 6, false},
        Case{"staging", engine::Mode::Release, 6, false},
        Case{"test", engine::Mode::Test, 6, false}, Case{"dev", engine::Mode::Debug, 7, true}}) {
    SCOPED_TRACE(k.env);
    auto app = setUp(k.env);
    EXPECT_EQ(engine::CurrentMode(), k.mode);
    EXPECT_EQ(app->Middleware().size(), k.layers);
    const auto [response, out] = handle(*app, Req("GET", "/uid"));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(out.find("[HTTP]") != std::string::npos, k.accessPrinted) << out;
  }
}

TEST_F(RootRouterTest, AMemorySettingThatIsNotAWholeNumberStopsTheStartNamingIt) {
  // Every value that is not a whole number stops Setup with a message naming the key and the
  // value.
  for (const std::string key : {"SERVER_MALLOC_ARENAS", "SERVER_TRIM_PERIOD_MS"}) {
    for (const std::string value : {"4k", "-1", " 2"}) {
      stack_ = std::make_unique<testing::Stack>("prod");
      stack_->MountEverywhere(std::make_shared<ProbeRouter>());
      stack_->Os->Env[key] = value;
      try {
        stack_->Root.Setup(ctx::Background());
        ADD_FAILURE() << key << "=" << value << " was taken";
      } catch (const fault::Raised& raised) {
        EXPECT_EQ(raised.Text(), key + " must be a whole number, not \"" + value + "\"");
      }
    }
    // This reuses the last stack built in the loop, replacing the rejected value with "2", which
    // Setup accepts.
    stack_->Os->Env[key] = "2";
    EXPECT_NE(stack_->Root.Setup(ctx::Background()), nullptr) << key;
  }
}

TEST_F(RootRouterTest, EveryRequestGetsItsOwnFreshUid) {
  auto app = setUp("prod");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    // A uid sent in the query and in a "uid" header is ignored. Each answer is a 36-character id
    // of hex digits and dashes, and all 20 are distinct.
    const auto [response, out] = handle(*app, Req("GET", "/uid?uid=mine", {{"uid", "mine"}}));
    EXPECT_TRUE(std::regex_match(response.body, std::regex("[0-9a-f-]{36}"))) << response.body;
    seen.insert(response.body);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST_F(RootRouterTest, PostsServedBesideTheWritesAreRefusedEveryWrite) {
  auto app = setUp("prod");
  const struct {
    std::string path, answer;
  } cases[] = {{"/ajx/search", "reads only"},
               {"/ajx/autocomplete", "reads only"},
               {"/auth/login", "reads only"},
               {"/api/v1/list-users", "reads only"},
               {"/api/v1/create-user", "may write"}};
  // The listed read-only paths answer "reads only", while create-user answers "may write".
  for (const auto& [path, answer] : cases) {
    EXPECT_EQ(handle(*app, Req("POST", path)).first.body, answer) << path;
  }
  // Once the requests are done the flag is off again on this thread.
  EXPECT_FALSE(dbapi::ReadsOnly::Active());
}

TEST_F(RootRouterTest, WriteDropsOneTrailingLineBreakAndAnswersTheFullCount) {
  setUp("dev");
  ::testing::internal::CaptureStdout();
  // Write answers the full input length, 6, even though it drops one trailing line break. The
  // printed line is ended with a single break, so "line\n\n" prints as two breaks, not three, and
  // "plain" gains one.
  EXPECT_EQ(stack_->Root.Write("line\n\n"), 6u);
  EXPECT_EQ(stack_->Root.Write("plain"), 5u);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("line\n\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("line\n\n\n"), std::string::npos) << out;
  EXPECT_NE(out.find("plain\n"), std::string::npos) << out;
}

TEST_F(RootRouterTest, OutsideDevelopmentAFailureAnswersABare500) {
  // Neither a raised error nor a raised text shows any detail outside development.
  for (const std::string env : {"prod", "test"}) {
    auto app = setUp(env);
    for (const std::string path : {"/fail", "/misuse"}) {
      const auto [response, out] = handle(*app, Req("GET", path));
      EXPECT_EQ(response.status, 500) << env << path;
      EXPECT_EQ(response.body, "") << env << path;
    }
  }
}

TEST_F(RootRouterTest, InDevelopmentAFailureShowsTheErrorPageWithSecretsRedacted) {
  auto app = setUp("dev");
  // Secrets are placed in the token and new_password query values, the password form field, and
  // the Authorization, Cookie and Proxy-Authorization headers. None of them may reach the page,
  // which shows "[REDACTED]" instead. ">2<" being absent shows that only the first value of the
  // repeated q appears.
  const auto [response, out] =
      handle(*app, Req("POST", "/fail?token=tok-secret&q=1&q=2&new_password=qpw",
                       {{"Authorization", "Bearer auth-secret"},
                        {"Cookie", "jwt=cookie-secret"},
                        {"Proxy-Authorization", "proxy-secret"},
                        {"Content-Type", "application/x-www-form-urlencoded"},
                        {"X-Request-ID", "rid-42"},
                        {"User-Agent", "probe/1.0"}},
                       "name=rose&password=form-secret"));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.headers.Get("Content-Type"), "text/html; charset=utf-8");
  const std::string& page = response.body;
  // The error page starts with the doctype and an English html head.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang='en'><head>", 0), 0u) << page.substr(0, 80);
  for (const char* shown : {"boom", "rid-42", "probe/1.0", "unknown", "rose", "recovery_middleware",
                            "bg-neutral-800 text-neutral-200 min-h-screen", "[REDACTED]"}) {
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  }
  for (const char* hidden : {"tok-secret", "auth-secret", "cookie-secret", "proxy-secret",
                             "form-secret", "qpw", ">2<"}) {
    EXPECT_EQ(page.find(hidden), std::string::npos) << hidden;
  }
}

TEST_F(RootRouterTest, InDevelopmentARaisedTextStillAnswersABare500) {
  auto app = setUp("dev");
  // Only an error value gets the development error page; a raised text does not.
  const auto [response, out] = handle(*app, Req("GET", "/misuse"));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "");
}

TEST_F(RootRouterTest, TheErrorPageDropsPendingFlashes) {
  auto app = setUp("dev");
  const auto flashed = handle(*app, Req("GET", "/flash")).first;
  const std::string cookie = flashed.headers.Get("Set-Cookie");
  // The cookie value up to the first ';' is sent back as the Cookie header.
  const std::string session = cookie.substr(0, cookie.find(';'));
  const auto failed = handle(*app, Req("GET", "/fail", {{"Cookie", session}})).first;
  EXPECT_EQ(failed.status, 500);
  const std::string after = failed.headers.Get("Set-Cookie");
  ASSERT_FALSE(after.empty());
  const auto page =
      handle(*app, Req("GET", "/page", {{"Cookie", after.substr(0, after.find(';'))}})).first;
  EXPECT_EQ(page.body, "");
  // Without the failure the flash would have been shown.
  EXPECT_EQ(handle(*app, Req("GET", "/page", {{"Cookie", session}})).first.body, "success|Saved");
}

TEST_F(RootRouterTest, DevelopmentRecordsCarryParamsAndAnUnreachableToolOnlyWarns) {
  auto app = setUp("dev");
  // The devt_parent_uid header becomes the record's ParentUid. The repeated id query keeps its
  // first value, "q1", and token is redacted. The development tool is unreachable, so sending the
  // record only prints a warning and the request still answers 200.
  const auto [response, out] = handle(*app, Req("GET", "/items/p1?id=q1&id=q2&token=tok-secret&x=1",
                                                {{"devt_parent_uid", "parent-7"}}));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "item");
  EXPECT_NE(out.find("Cannot send log report to devt"), std::string::npos) << out;
  const auto& records = stack_->DevTool->Data.State->Records;
  ASSERT_EQ(records.size(), 1u);
  const auto& params = records.front()->RouteInfo.Params;
  EXPECT_EQ(params.at("id"), "q1");
  EXPECT_EQ(params.at("token"), "[REDACTED]");
  EXPECT_EQ(params.at("x"), "1");
  EXPECT_EQ(records.front()->ParentUid, "parent-7");
}

// A failed request makes no send attempt, so no warning appears, but its access line with "| 500
// |" is still printed.
TEST_F(RootRouterTest, AFailedRequestSendsNoRecordButIsStillLogged) {
  auto app = setUp("dev");
  const auto [response, out] = handle(*app, Req("GET", "/fail"));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(out.find("Cannot send log report to devt"), std::string::npos) << out;
  EXPECT_NE(out.find("| 500 |"), std::string::npos) << out;
}

}  // namespace
}  // namespace router

// The application's engine on a loopback port while another connection holds the database
// file's write lock, as another process would: waiting writes hold up neither the health check
// nor reads, a write that waits past the busy timeout fails without writing, and the writes
// that were waiting when the lock goes are all kept.
namespace {

using engine::testing::Exchange;
using engine::testing::LoopbackSocket;
using engine::testing::ParseReplies;
using std::chrono::milliseconds;

// A second connection to the file that takes its write lock until Release.
class LockHolder {
 public:
  // BEGIN EXCLUSIVE takes the file's write lock on this second connection. Locked reports whether
  // that succeeded.
  explicit LockHolder(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~LockHolder() {
    // The lock is rolled back before the connection is closed.
    Release();
    sqlite3_close(db_);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool Locked() const { return locked_; }
  void Release() {
    // ROLLBACK ends the exclusive transaction and frees the lock. Because locked_ is cleared,
    // later calls do nothing.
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
    // Port 0 lets the system choose a free port. ServeBound runs on its own thread until Stop in
    // TearDown, and the thread is then joined.
    ASSERT_EQ(app_.engine->Bind("127.0.0.1", 0), nullptr);
    serving_ = std::thread([this] { EXPECT_EQ(app_.engine->ServeBound(), nullptr); });
  }
  void TearDown() override {
    app_.engine->Stop();
    serving_.join();
  }
  int Port() const { return app_.engine->BoundPort(); }

  std::string CreateUserRequest(const std::string& name) const {
    // The name is inserted unescaped, so the names used here must need no JSON escaping.
    // Content-Length is taken from the body built here.
    const std::string body = R"({"name":")" + name + R"("})";
    return "POST /api/v1/create-user HTTP/1.1\r\nHost: a\r\nCookie: " + app_.cookie +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
  }
  // Answers the reply's status, or 0 when the send fails or no reply arrives within 30 seconds.
  int CreateUser(const std::string& name) {
    LoopbackSocket socket(Port());
    if (!socket.Send(CreateUserRequest(name))) return 0;
    const auto replies = ParseReplies(socket.ReadAnswers(1, std::chrono::seconds(30)));
    return replies.empty() ? 0 : replies.front().status;
  }
  // Stays -1 if the count cannot be scanned.
  std::int64_t Users(const std::string& name) {
    std::int64_t n = -1;
    app_.c.SqlDb->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM users WHERE name = ?", {name})
        .Scan({&n});
    return n;
  }

  app_routes::testing::LoggedInApp app_;
  std::thread serving_;
};

TEST_F(LockedDatabaseTest, PostsThatOnlyReadAnswerWhileTheWriteWorkerWaits) {
  // "Rosalind" is written before the lock so that search, autocomplete and the user list can find
  // it.
  ASSERT_EQ(CreateUser("Rosalind"), 200);
  dbapi::Db& db = app_.c.SqlDb->GetDb(ctx::Background());
  // A 30-second busy timeout keeps the waiting writes waiting for the whole time the reads below
  // take.
  db.SetBusyTimeout(30'000);
  LockHolder lock(app_.file.Path());
  ASSERT_TRUE(lock.Locked());
  // The one write worker waits on the lock with this write, and the next write queues behind it.
  std::vector<std::unique_ptr<LoopbackSocket>> writes;
  for (int i = 0; i < 2; ++i) {
    writes.push_back(std::make_unique<LoopbackSocket>(Port()));
    ASSERT_TRUE(writes.back()->Send(CreateUserRequest("waiting")));
  }
  const std::string json = "Cookie: " + app_.cookie + "\r\nContent-Type: application/json\r\n";
  // The search rebuilds its index after the write before the lock, from the reading connections.
  const auto search = Exchange(Port(), "POST", "/ajx/search", json, R"({"Search":"rosa"})");
  EXPECT_EQ(search.status, 200);
  EXPECT_NE(search.body.find("show-user?id="), std::string::npos) << search.body;
  const auto complete = Exchange(Port(), "POST", "/ajx/autocomplete", json, R"({"key":"users"})");
  EXPECT_EQ(complete.status, 200);
  EXPECT_NE(complete.body.find("Rosalind"), std::string::npos) << complete.body;
  // The login is a form post without a cookie, and a Set-Cookie header in the answer shows it
  // succeeded.
  const auto login =
      Exchange(Port(), "POST", "/auth/login", "Content-Type: application/x-www-form-urlencoded\r\n",
               "username=qorlu&password=pages-password");
  EXPECT_FALSE(login.headers.All("Set-Cookie").empty()) << login.status << " " << login.body;
  const auto list = Exchange(Port(), "POST", "/api/v1/list-users", json, "{}");
  EXPECT_EQ(list.status, 200);
  EXPECT_NE(list.body.find("Rosalind"), std::string::npos) << list.body;
  // An unreadable body is still answered with 400 while the lock is held.
  EXPECT_EQ(Exchange(Port(), "POST", "/api/v1/list-users", json, "not json").status, 400);
  // No write has been answered yet, even after all the reads.
  for (auto& write : writes) EXPECT_FALSE(write->Readable(milliseconds(0)));
  // Once the lock is freed, both queued writes are answered 200 and both rows are kept.
  lock.Release();
  for (auto& write : writes) {
    const auto replies = ParseReplies(write->ReadAnswers(1, std::chrono::seconds(30)));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().status, 200);
  }
  EXPECT_EQ(Users("waiting"), 2);
}

TEST_F(LockedDatabaseTest, WaitingWritesHoldUpNeitherPingNorReadsAndNoAcknowledgedWriteIsLost) {
  ASSERT_EQ(CreateUser("before"), 200);
  dbapi::Db& db = app_.c.SqlDb->GetDb(ctx::Background());

  // Held past the busy timeout, a write fails and writes nothing.
  db.SetBusyTimeout(100);
  {
    LockHolder lock(app_.file.Path());
    ASSERT_TRUE(lock.Locked());
    EXPECT_EQ(CreateUser("refused"), 500);
    // The health check answers while the lock is held.
    EXPECT_EQ(Exchange(Port(), "GET", "/ping").status, 200);
  }

  // Held for as long as the test looks: the writes wait for the lock meanwhile.
  db.SetBusyTimeout(30'000);
  std::vector<std::unique_ptr<LoopbackSocket>> writes;
  {
    LockHolder lock(app_.file.Path());
    ASSERT_TRUE(lock.Locked());
    // Four writes are queued behind the lock before any read is sent.
    for (int i = 0; i < 4; ++i) {
      writes.push_back(std::make_unique<LoopbackSocket>(Port()));
      ASSERT_TRUE(writes.back()->Send(CreateUserRequest("during")));
    }
    EXPECT_EQ(Exchange(Port(), "GET", "/ping").body, R"({"message":"pong"})");
    // A logged-in page read shows the row written before the lock.
    const auto list = Exchange(Port(), "GET", "/app/list-users", "Cookie: " + app_.cookie + "\r\n");
    EXPECT_EQ(list.status, 200);
    EXPECT_NE(list.body.find("before"), std::string::npos);
    // The reads were answered while every write still waited.
    for (auto& write : writes) EXPECT_FALSE(write->Readable(milliseconds(0)));
  }
  // The lock holder's destructor has freed the lock, so every queued write is answered with 200.
  for (auto& write : writes) {
    const auto replies = ParseReplies(write->ReadAnswers(1, std::chrono::seconds(30)));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().status, 200);
  }
  // A write after the lock behaves normally, and the counts below show that each acknowledged
  // write was kept exactly once.
  EXPECT_EQ(CreateUser("after"), 200);

  EXPECT_EQ(Users("before"), 1);
  EXPECT_EQ(Users("refused"), 0);
  EXPECT_EQ(Users("during"), 4);
  EXPECT_EQ(Users("after"), 1);
}

}  // namespace
