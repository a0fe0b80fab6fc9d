/*
 * Tests DevTool's records of requests and its links and posts to the development tool. A record is
 * found or made by the "uid" a context answers and kept in Data.State->Records, up to kMaxRecords.
 * SendRecord posts the current record as JSON to the tool at DEVT_URL, in "dev" only, and the
 * project id read from the root's dremlo.json fills both posts and the task-creator link.
 * UidContext supplies the uid; the StandInTool records each post and can answer with a chosen
 * status or body, or go down.
 */
#include "src/lib/dev_tool/dev_tool.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "tests/src/lib/dev_tool/stand_in_tool.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace dev_tool {
namespace {

using testing::StandInTool;

// A request context that answers only "uid".
struct UidContext : ctx::Context {
  std::any uid;
  explicit UidContext(std::string id) : uid(std::move(id)) {}
  // Only "uid" gives a value; every other key gets nullptr, as a lookup that finds nothing.
  const std::any* Value(std::string_view key) const override {
    return key == "uid" ? &uid : nullptr;
  }
};

TEST(DevToolTest, RecordsAreKeptPerUidAndMadeOnce) {
  router::testing::Stack stack("dev");
  DevTool& tool = *stack.DevTool;
  // FindCurrentRecord never creates: with no record it returns a null pointer and false, and
  // Records stays empty.
  EXPECT_EQ(tool.FindCurrentRecord(ctx::Background()), std::make_pair(RecordPtr(), false));
  EXPECT_TRUE(tool.Data.State->Records.empty());
  // GetCurrentRecord makes the record on first use; Background answers no uid, so its record has
  // the empty uid and the same one comes back on the next call.
  const RecordPtr shared = tool.GetCurrentRecord(ctx::Background());
  EXPECT_EQ(shared->Uid, "");
  EXPECT_EQ(tool.GetCurrentRecord(ctx::Background()), shared);
  const UidContext u1("u1");
  const RecordPtr first = tool.GetCurrentRecord(u1);
  EXPECT_TRUE(first->Logs.empty());
  // With profiling on, a log line written with u1's context is added to u1's record; stdout is
  // captured only to keep the console quiet.
  stack.Logger->SetProfiling(true);
  ::testing::internal::CaptureStdout();
  stack.Logger->Info(u1, "hello");
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(tool.FindCurrentRecord(u1), std::make_pair(first, true));
  ASSERT_EQ(first->Logs.size(), 1u);
  EXPECT_EQ(first->Logs.front()->Text, "hello");
  // Two records: one for the empty uid and one for "u1".
  EXPECT_EQ(tool.Data.State->Records.size(), 2u);
}

TEST(DevToolTest, OnlyTheLatestThousandRecordsAreKept) {
  router::testing::Stack stack("dev");
  DevTool& tool = *stack.DevTool;
  const RecordPtr oldest = tool.GetRecordByUid(ctx::Background(), "u0");
  // One more record than kMaxRecords is made in all, so the first, "u0", is dropped and "u1"
  // becomes the front.
  for (std::size_t i = 1; i <= DevTool::kMaxRecords; ++i) {
    tool.GetRecordByUid(ctx::Background(), "u" + std::to_string(i));
  }
  EXPECT_EQ(tool.Data.State->Records.size(), DevTool::kMaxRecords);
  EXPECT_EQ(tool.Data.State->Records.front()->Uid, "u1");
  // A forgotten uid starts afresh.
  EXPECT_NE(tool.GetRecordByUid(ctx::Background(), "u0"), oldest);
}

TEST(DevToolTest, SendingPostsTheRecordInDevelopmentOnly) {
  StandInTool tool;
  for (const std::string env : {"prod", "test"}) {
    router::testing::Stack stack(env);
    stack.Os->Env["DEVT_URL"] = tool.Url();
    // Outside "dev" SendRecord returns no error, posts nothing and leaves the record's Timestamp
    // zero.
    EXPECT_EQ(stack.DevTool->SendRecord(UidContext("u1")), nullptr);
    EXPECT_TRUE(stack.DevTool->GetCurrentRecord(UidContext("u1"))->Timestamp.IsZero()) << env;
  }
  EXPECT_TRUE(tool.Posts().empty());
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = tool.Url();
  const UidContext u1("u1");
  // Params are set out of key order; the body below lists them as "a" then "b".
  stack.DevTool->GetCurrentRecord(u1)->RouteInfo.Params = {{"b", "2"}, {"a", "1"}};
  EXPECT_EQ(stack.DevTool->SendRecord(u1), nullptr);
  ASSERT_EQ(tool.Posts().size(), 1u);
  const auto post = tool.Posts().front();
  EXPECT_EQ(post.Path, "/exchange/new-report");
  EXPECT_EQ(post.ProjectId, "p7");
  // Any timestamp is accepted, while field order, null logs and null form_bag are fixed.
  EXPECT_TRUE(std::regex_match(
      post.Body,
      std::regex(R"(\{"uid":"u1","timestamp":"[0-9T:.Z-]+","parent_uid":"","logs":null,)"
                 R"("route_info":\{"Route":"","RouteUrl":"","RouteMethod":"","Mae":"","MaeIn":"",)"
                 R"("MaeOut":"","Duration":"","Params":\{"a":"1","b":"2"\}\},"form_bag":null\})")))
      << post.Body;
}

TEST(DevToolTest, AnUnhappyToolOrAMissingProjectFileIsReturnedAsAnError) {
  StandInTool tool;
  tool.AnswerWith(500);
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = tool.Url();
  auto err = stack.DevTool->SendRecord(UidContext("u1"));
  ASSERT_NE(err, nullptr);
  // A non-200 answer becomes an error naming the status.
  EXPECT_EQ(erro::As(err)->Text, "received non-200 response: 500");
  tool.GoDown();
  err = stack.DevTool->SendRecord(UidContext("u1"));
  ASSERT_NE(err, nullptr);
  // With the tool down, the send error wraps the transport's error in Prev.
  EXPECT_EQ(erro::As(err)->Text, "cannot send the report to new-report");
  EXPECT_NE(erro::As(err)->Prev, nullptr);
  router::testing::Stack bare("dev");
  // With no files there is no project file, and sending fails.
  bare.Os->Files.clear();
  EXPECT_NE(bare.DevTool->SendRecord(UidContext("u1")), nullptr);
}

TEST(DevToolTest, AnAnswerWithoutAnIdIsASuccessAndAnUnreadableOneAnError) {
  StandInTool tool;
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = tool.Url();
  // These answers, including one whose key is "ID" rather than "id", decode and count as success.
  for (const char* answer : {"{}", "null", R"({"ID":"r2","more":[1]})"}) {
    tool.AnswerWith(200, answer);
    EXPECT_EQ(stack.DevTool->SendRecord(UidContext("u1")), nullptr) << answer;
  }
  // Empty text, text that is not JSON, and an id that is not a string all fail to decode.
  for (const char* answer : {"", "<html>", R"({"id":7})"}) {
    tool.AnswerWith(200, answer);
    const auto err = stack.DevTool->SendRecord(UidContext("u1"));
    ASSERT_NE(err, nullptr) << answer;
    EXPECT_EQ(erro::As(err)->Text, "Cannot unmarshal") << answer;
  }
}

// The project file is read into its one key: an absent or empty id is given as it is and read
// again next time; only a file that cannot be read or decoded fails.
TEST(DevToolTest, TheProjectIdIsReadAgainUntilTheFileNamesIt) {
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = "http://tool:1";
  const std::string file = stack.Config->GetRootDir() + "/dremlo.json";
  const DevTool& tool = *stack.DevTool;
  // Each content gives an empty sync_id, and since nothing is kept the file is read again on the
  // next call.
  for (const char* content : {"{}", R"({"sync_id":""})", R"({"sync_id":null,"x":2})", "null"}) {
    stack.Os->Files[file] = content;
    EXPECT_EQ(tool.GetUrlForTaskCreator(UidContext("u1")),
              "http://tool:1/app/new-task?form[sync_id]=&form[uid]=u1")
        << content;
  }
  // "Sync_Id" is read as sync_id, so the key's case does not matter.
  stack.Os->Files[file] = R"({"Sync_Id":"p8"})";
  EXPECT_EQ(tool.GetUrlForTaskCreator(UidContext("u1")),
            "http://tool:1/app/new-task?form[sync_id]=p8&form[uid]=u1");
  // Kept from now on.
  stack.Os->Files[file] = R"({"sync_id":"p9"})";
  // Once a non-empty id has been read it is kept, and the file's new "p9" is not read.
  EXPECT_EQ(tool.GetUrlForTaskCreator(UidContext("u1")),
            "http://tool:1/app/new-task?form[sync_id]=p8&form[uid]=u1");
  for (const char* content : {"", "{", R"({"sync_id":7})", "[]"}) {
    // A fresh stack per content holds no kept id, so each bad file is read and raises
    // fault::Raised.
    router::testing::Stack fresh("dev");
    fresh.Os->Files[file] = content;
    EXPECT_THROW(fresh.DevTool->GetUrlForTaskCreator(UidContext("u1")), fault::Raised) << content;
  }
}

TEST(DevToolTest, LinksToTheToolCarryTheUidAndTheProjectId) {
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = "http://tool:1";
  const DevTool& tool = *stack.DevTool;
  EXPECT_EQ(tool.GetUrlForLogReport(UidContext("u1")),
            "http://tool:1/app/display-log-report?form[uid]=u1");
  // A context with no uid gives an empty form[uid].
  EXPECT_EQ(tool.GetUrlForLogReport(ctx::Background()),
            "http://tool:1/app/display-log-report?form[uid]=");
  EXPECT_EQ(tool.GetUrlForTaskCreator(UidContext("u1")),
            "http://tool:1/app/new-task?form[sync_id]=p7&form[uid]=u1");
  EXPECT_TRUE(tool.IsAvailable(ctx::Background()));
  // The tool counts as available in "dev" and not in "prod".
  EXPECT_FALSE(router::testing::Stack("prod").DevTool->IsAvailable(ctx::Background()));
}

}  // namespace
}  // namespace dev_tool
