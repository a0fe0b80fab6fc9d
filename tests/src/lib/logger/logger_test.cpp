/*
 * Checks the logger's printed lines, its refusal of malformed key-value arguments, per-request
 * profiles and the contexter's key reads. Stdout is captured around each call through captured,
 * and raisedText turns a raised fault into text so misuse can be compared by message. Requests are
 * modelled by KeyContext, whose "uid" key decides which profile a line joins; a context without it
 * joins none.
 */
#include "src/lib/logger/logger.hpp"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <nlohmann/json.hpp>

#include "base/fault/raised.hpp"

namespace {

// A request context answering fixed keys.
class KeyContext : public ctx::Context {
 public:
  // Value returns a pointer into this context's own map, so the std::any it hands out lives only
  // as long as the context.
  explicit KeyContext(std::map<std::string, std::any> keys) : keys_(std::move(keys)) {}
  const std::any* Value(std::string_view key) const override {
    auto it = keys_.find(std::string(key));
    return it == keys_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, std::any> keys_;
};

// Only output printed while f runs is returned.
template <typename F>
std::string captured(F f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

std::string raisedText(const std::function<void()>& f) {
  try {
    f();
  } catch (const fault::Raised& r) {
    // Misuse raises a bare text; an error value is marked as one.
    return r.IsError() ? "error value: " + r.Text() : r.Text();
  }
  return "<nothing raised>";
}

TEST(LoggerTest, LinesByLevel) {
  logger::Logger log;
  const auto& bg = ctx::Background();
  // Each line is the level tag wrapped in terminal colour escapes, then the text, then key=value
  // pairs in argument order.
  EXPECT_EQ(captured([&] { log.Info(bg, "hello"); }), "\x1b[34m[info]\x1b[0m hello\n");
  EXPECT_EQ(captured([&] { log.Warn(bg, "x", "count", 3, "ok", true); }),
            "\x1b[33m[warn]\x1b[0m x count=3 ok=true\n");
  // Values are printed as given, so a space or '=' inside a value is not quoted.
  EXPECT_EQ(captured([&] { log.Info(bg, "m", "k", "a b=c"); }),
            "\x1b[34m[info]\x1b[0m m k=a b=c\n");
  // At the default level, debug output prints nothing, and that includes a prepared line sent
  // through DebugL.
  EXPECT_EQ(captured([&] {
              log.Debug(bg, "dropped");
              log.DebugL(bg, log.N("dropped too")->KV("query", "SELECT 1"));
            }),
            "");
}

TEST(LoggerTest, PreparedLineAtDebugLevelWhenEnabled) {
  logger::Logger log;
  log.Data.Level = "debug";
  // The tags given to KVT do not appear in the printed line.
  auto line = log.N("q")->KV("query", "SELECT 1")->KVT("log/kind", "queries", {"t"});
  EXPECT_EQ(captured([&] { log.DebugL(ctx::Background(), line); }),
            "\x1b[36m[debug]\x1b[0m q query=SELECT 1 log/kind=queries\n");
  EXPECT_EQ(line->Level, "debug");
}

TEST(LoggerTest, MisuseRaises) {
  logger::Logger log;
  const auto& bg = ctx::Background();
  // Arguments after the text must come as key-value pairs with string keys. A value that cannot be
  // turned into text raises with its key named.
  EXPECT_EQ(raisedText([&] { log.Info(bg, "m", 5, "v"); }), "Invalid logging arguments");
  EXPECT_EQ(raisedText([&] { log.Info(bg, "m", "k"); }), "Invalid logging arguments");
  EXPECT_EQ(raisedText([&] { log.Info(bg, "m", "k", 1.5); }), "Cannot cast into string key k");
  EXPECT_EQ(raisedText([&] { log.Info(KeyContext({{"uid", 3}}), "m"); }).empty(), false);
}

TEST(LoggerTest, ProfilesPerRequest) {
  logger::Logger log;
  log.SetProfiling(true);
  KeyContext a({{"uid", std::string("a")}}), b({{"uid", std::string("b")}});
  captured([&] {
    log.Info(a, "a1");
    log.Info(b, "b1");
    log.Warn(a, "a2");
    log.Info(ctx::Background(), "none");
  });
  // Background has no uid, so only a and b got profiles. a's two lines are kept in order and carry
  // its uid in Ctx.
  ASSERT_EQ(log.Data.Profiles.size(), 2u);
  auto pa = log.GetProfileByUid(ctx::Background(), "a");
  auto logs = log.LogsOf(pa);
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0]->Text, "a1");
  EXPECT_EQ(logs[1]->Text, "a2");
  EXPECT_EQ(logs[1]->Ctx, "a");

  auto [none, found] = log.FindCurrentProfile(ctx::Background());
  EXPECT_FALSE(found);
  EXPECT_EQ(none, nullptr);
  // A context with a uid not seen before gets a new, empty profile, which raises the count to
  // three.
  auto [fresh, ok] = log.FindCurrentProfile(KeyContext({{"uid", std::string("c")}}));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(fresh->Logs.empty());
  EXPECT_EQ(log.Data.Profiles.size(), 3u);

  auto json = logger::ProfileJson(pa->Uid, logs);
  EXPECT_EQ(json["uid"], "a");
  EXPECT_EQ(json["logs"][0]["Text"], "a1");
  EXPECT_TRUE(json["logs"][0]["Kvts"].is_null());
}

TEST(ContexterTest, ReadsRequestKeys) {
  contexter::Contexter c;
  KeyContext k({{"uid", std::string("u")}, {"identity_uid", std::string("admin")}});
  EXPECT_EQ(c.MayGetUid(k), "u");
  EXPECT_EQ(c.MayGetIdentityUid(k), "admin");
  EXPECT_EQ(c.MayGetUid(ctx::Background()), "");
  EXPECT_THROW(c.MayGetIdentityUid(KeyContext({{"identity_uid", 1}})), fault::Raised);
}

}  // namespace

TEST(LoggerTest, OnlyTheLatestRequestsKeepTheirProfile) {
  logger::Logger log;
  log.SetProfiling(true);
  // This creates one more uid than the cap, so the oldest, r0, is dropped and the rest stay in
  // creation order.
  const std::size_t n = logger::LoggerData::kMaxProfiles + 1;
  for (std::size_t i = 0; i < n; ++i) {
    log.GetProfileByUid(ctx::Background(), "r" + std::to_string(i));
  }
  ASSERT_EQ(log.Data.Profiles.size(), logger::LoggerData::kMaxProfiles);
  EXPECT_EQ(log.Data.Profiles.front()->Uid, "r1");
  EXPECT_EQ(log.Data.Profiles.back()->Uid, "r" + std::to_string(n - 1));
}
