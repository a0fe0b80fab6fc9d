/*
 * Drives Engine in process through Handle, with no socket. It covers middleware order and abort,
 * route patterns and conflicts, trailing-slash redirects, the 404 path, answers to escaped
 * exceptions, and static mounts with ranges, conditional requests, links and path escapes. Send
 * builds a request and returns the Response that Handle gives. StaticFilesTest lays out a
 * temporary folder: a mounted assets directory, a file beside it that must never be served, and a
 * cache-header middleware on the mounting group.
 */
#include "src/lib/engine/engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fault/raised.hpp"

namespace {

using engine::Context;
using engine::Engine;
using engine::NewRequest;
using engine::Response;

// Handle is callable on a const Engine, so each test gets the full answer without a serving
// thread.
Response Send(const Engine& e, std::string method, std::string target, std::string body = "") {
  return e.Handle(NewRequest(std::move(method), std::move(target), std::move(body)));
}

// A middleware that notes its name before and after the rest of the chain.
engine::HandlerFunc Trace(std::vector<std::string>& log, std::string name) {
  // log is captured by reference and must outlive every request that runs this middleware; name is
  // copied.
  return [&log, name](Context& c) {
    log.push_back(name + ">");
    c.Next();
    log.push_back("<" + name);
  };
}

TEST(Engine, GlobalThenGroupThenRouteMiddlewareRunInOrder) {
  Engine e;
  std::vector<std::string> log;
  e.Use(Trace(log, "global"));
  auto app = e.Group("/app");
  app.Use(Trace(log, "group"));
  // A relative group path joins under its parent, so inner serves /app/inner/x. A child group's
  // middleware runs after its parent's, which gives global, group, inner.
  auto inner = app.Group("inner", {Trace(log, "inner")});
  inner.GET("/x", [&log](Context& c) {
    log.push_back("handler " + c.FullPath());
    c.String(200, "ok");
  });
  const Response r = Send(e, "GET", "/app/inner/x");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "ok");
  // String sets a plain-text content type with a utf-8 charset.
  EXPECT_EQ(r.headers.Get("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(log, (std::vector<std::string>{"global>", "group>", "inner>", "handler /app/inner/x",
                                           "<inner", "<group", "<global"}));
}

TEST(Engine, AbortStopsTheRestOfTheChainButOuterLayersFinish) {
  Engine e;
  std::vector<std::string> log;
  e.Use(Trace(log, "outer"));
  e.Use([&log](Context& c) {
    // AbortWithStatus sets 401 and marks the chain aborted, but this function still finishes, and
    // the outer middleware still runs its code after Next; only the handler is skipped.
    c.AbortWithStatus(401);
    log.push_back(c.IsAborted() ? "aborted" : "running");
  });
  e.GET("/p", [&log](Context&) { log.push_back("handler"); });
  EXPECT_EQ(Send(e, "GET", "/p").status, 401);
  EXPECT_EQ(log, (std::vector<std::string>{"outer>", "aborted", "<outer"}));
}

TEST(Engine, PathParamsLiteralsWinAndFullPathIsThePattern) {
  Engine e;
  e.GET("/users/:id",
        [](Context& c) { c.String(200, "param " + c.Param("id") + " " + c.FullPath()); });
  // Registered after the parameter route, the literal still wins for /users/new. FullPath reports
  // the pattern, not the request path.
  e.GET("/users/new", [](Context& c) { c.String(200, "literal " + c.FullPath()); });
  e.GET("/users/:id/tasks/:task",
        [](Context& c) { c.String(200, c.Param("id") + "/" + c.Param("task")); });
  EXPECT_EQ(Send(e, "GET", "/users/42").body, "param 42 /users/:id");
  EXPECT_EQ(Send(e, "GET", "/users/new").body, "literal /users/new");
  // Parameters are percent-decoded: a%20b arrives as 'a b'.
  EXPECT_EQ(Send(e, "GET", "/users/a%20b/tasks/7").body, "a b/7");
}

TEST(Engine, DuplicateRoutesAndClashingParametersAreRefused) {
  Engine e;
  e.GET("/a/:id", [](Context&) {});
  // The same pattern twice throws. So does a different parameter name at the same place, and any
  // segment after a *catch-all.
  EXPECT_THROW(e.GET("/a/:id", [](Context&) {}), fault::Raised);
  EXPECT_THROW(e.GET("/a/:other/x", [](Context&) {}), fault::Raised);
  EXPECT_THROW(e.GET("/b/*rest/x", [](Context&) {}), fault::Raised);
}

TEST(Engine, TrailingSlashRedirectsKeepTheQuery) {
  Engine e;
  e.GET("/app", [](Context& c) { c.String(200, "home"); });
  e.POST("/app/save", [](Context& c) { c.String(200, "saved"); });
  e.GET("/dir/", [](Context& c) { c.String(200, "dir"); });
  struct Case {
    std::string method, target;
    int status;
    std::string location;
  };
  // A slash too many or too few redirects to the registered form and keeps the query byte for
  // byte. GET gets 301 and POST gets 307, which keeps the method and body. An encoded slash is not
  // a slash, so it gives 404.
  for (const Case& k : std::vector<Case>{
           {"GET", "/app/", 301, "/app"},
           {"GET", "/app/?a=1&b=%20", 301, "/app?a=1&b=%20"},
           {"POST", "/app/save/?x=y", 307, "/app/save?x=y"},
           {"GET", "/dir", 301, "/dir/"},
           {"GET", "/app%2F", 404, ""},
       }) {
    const Response r = Send(e, k.method, k.target);
    EXPECT_EQ(r.status, k.status) << k.target;
    EXPECT_EQ(r.headers.Get("Location"), k.location) << k.target;
  }
}

TEST(Engine, UnknownPathsAndOtherMethodsAnswerNotFoundThroughTheGlobalChain) {
  Engine e;
  int globalRuns = 0;
  e.Use([&globalRuns](Context& c) {
    ++globalRuns;
    c.Next();
  });
  e.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
  for (const auto& [method, target] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/nothing"}, {"POST", "/ping"}, {"HEAD", "/ping"}, {"DELETE", "/"}}) {
    const Response r = Send(e, method, target);
    EXPECT_EQ(r.status, 404) << method << " " << target;
    EXPECT_EQ(r.body, "404 page not found") << method << " " << target;
  }
  // The count is 4 because every 404 still runs the global chain: for unknown paths, and for known
  // paths under another method, HEAD included.
  EXPECT_EQ(globalRuns, 4);
  const Response pong = Send(e, "GET", "/ping");
  EXPECT_EQ(pong.body, R"({"message":"pong"})");
  // JSON sets an application/json content type with a utf-8 charset.
  EXPECT_EQ(pong.headers.Get("Content-Type"), "application/json; charset=utf-8");
}

TEST(Engine, AnEscapedFailureIsABare500WithoutItsMessage) {
  Engine e;
  e.GET("/boom", [](Context& c) {
    c.Header("X-Partial", "1");
    // The header set before the throw is dropped, and the message never reaches the body.
    throw fault::Raised("secret detail");
  });
  const Response r = Send(e, "GET", "/boom");
  EXPECT_EQ(r.status, 500);
  EXPECT_TRUE(r.body.empty());
  EXPECT_TRUE(r.headers.Empty());
}

class StaticFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test name in the folder name keep runs and tests from sharing files.
    root_ = std::filesystem::temp_directory_path() /
            ("engine-static-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "assets" / "css");
    std::ofstream(root_ / "assets" / "css" / "ds.css") << "body{}";
    std::ofstream(root_ / "secret.txt") << "top secret";
    auto assets = e_.Group("/");
    // The header is set before Next, so it lands on every answer from the mounts, 404s included.
    assets.Use([](Context& c) {
      c.Header("Cache-Control", "max-age=604800");
      c.Next();
    });
    assets.Static("/assets", (root_ / "assets").string());
    // /assets-kit starts with /assets, yet each mount serves its own prefix from the same folder.
    assets.Static("/assets-kit", (root_ / "assets").string());
    e_.GET("/x", [](Context& c) { c.String(200, "x"); });
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
  Engine e_;
};

TEST_F(StaticFilesTest, BothMountsServeTheSameFileWithTheCacheHeader) {
  for (const std::string target : {"/assets/css/ds.css", "/assets-kit/css/ds.css"}) {
    const Response r = Send(e_, "GET", target);
    EXPECT_EQ(r.status, 200) << target;
    EXPECT_EQ(r.body, "body{}");
    EXPECT_EQ(r.headers.Get("Content-Type"), "text/css; charset=utf-8");
    EXPECT_EQ(r.headers.Get("Cache-Control"), "max-age=604800");
    EXPECT_FALSE(r.headers.Get("Last-Modified").empty());
  }
  // HEAD on a static file answers 200 like GET.
  EXPECT_EQ(Send(e_, "HEAD", "/assets/css/ds.css").status, 200);
}

TEST_F(StaticFilesTest, MissingFilesDirectoriesAndEscapesAnswer404WithTheCacheHeader) {
  // Directories, .. in plain and percent-encoded forms of either case, encoded slashes and
  // backslashes, a raw backslash and a NUL byte all end in a plain 404, never the file beside the
  // mount.
  for (const std::string target :
       {"/assets/missing.css", "/assets/css", "/assets/css/", "/assets/", "/assets/../secret.txt",
        "/assets/%2e%2e/secret.txt", "/assets/..%2fsecret.txt", "/assets/css/..%5c..%5csecret.txt",
        "/assets/a\\b", "/assets/css/ds.css%00", "/assets/%2E%2E/%2E%2E/secret.txt"}) {
    const Response r = Send(e_, "GET", target);
    EXPECT_EQ(r.status, 404) << target;
    EXPECT_EQ(r.headers.Get("Cache-Control"), "max-age=604800") << target;
    EXPECT_EQ(r.body.find("secret"), std::string::npos) << target;
  }
}

TEST_F(StaticFilesTest, OnlyStaticMountsAnswerHead) {
  EXPECT_EQ(Send(e_, "HEAD", "/assets/css/ds.css").status, 200);
  // A GET route does not answer HEAD; only static mounts do.
  EXPECT_EQ(Send(e_, "HEAD", "/x").status, 404);
  EXPECT_EQ(Send(e_, "GET", "/x").status, 200);
}

// Links are followed while they stay inside the mount, at any depth; one that leads out is
// refused whether it names the file or a directory on the way.
TEST_F(StaticFilesTest, LinksAreFollowedOnlyInsideTheMount) {
  const auto assets = root_ / "assets";
  std::filesystem::create_directories(root_ / "outside");
  std::ofstream(root_ / "outside" / "out.css") << "outside{}";
  // Two links stay inside the mount. Three lead outside: one names a file and two name
  // directories, one of them nested under css.
  std::filesystem::create_symlink(assets / "css" / "ds.css", assets / "inner.css");
  std::filesystem::create_directory_symlink(assets / "css", assets / "styles");
  std::filesystem::create_symlink(root_ / "secret.txt", assets / "secret.txt");
  std::filesystem::create_directory_symlink(root_ / "outside", assets / "out");
  std::filesystem::create_directory_symlink(root_ / "outside", assets / "css" / "deep");
  for (const std::string target : {"/assets/inner.css", "/assets/styles/ds.css"}) {
    const Response r = Send(e_, "GET", target);
    EXPECT_EQ(r.status, 200) << target;
    EXPECT_EQ(r.body, "body{}") << target;
  }
  for (const std::string target :
       {"/assets/secret.txt", "/assets/out/out.css", "/assets/css/deep/out.css"}) {
    const Response r = Send(e_, "GET", target);
    EXPECT_EQ(r.status, 404) << target;
    EXPECT_EQ(r.body.find("outside"), std::string::npos) << target;
  }
}

TEST_F(StaticFilesTest, LargeFilesAreServedWhole) {
  std::string bytes(300'000, '\0');
  // A repeating byte pattern, so a truncated or shifted body fails the comparison. The .bin name
  // gets the octet-stream type.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  std::ofstream(root_ / "assets" / "big.bin", std::ios::binary) << bytes;
  const Response r = Send(e_, "GET", "/assets/big.bin");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.headers.Get("Content-Type"), "application/octet-stream");
  EXPECT_TRUE(r.body == bytes);
}

// One range is served as a part and one past the end refused with the size; several ranges,
// or a Range that cannot be read, get the whole file.
TEST_F(StaticFilesTest, ASingleRangeIsServedAsAPart) {
  const std::string whole = "0123456789abcdefghij";
  std::ofstream(root_ / "assets" / "r.txt", std::ios::binary) << whole;
  struct Case {
    std::string range;
    int status;
    std::string body;
    std::string contentRange;
  };
  const Case cases[] = {
      {"bytes=0-9", 206, "0123456789", "bytes 0-9/20"},
      {"bytes=15-", 206, "fghij", "bytes 15-19/20"},
      {"bytes=-3", 206, "hij", "bytes 17-19/20"},
      {"bytes=10-99", 206, "abcdefghij", "bytes 10-19/20"},
      {"bytes=-50", 206, whole, "bytes 0-19/20"},
      {"Bytes= 2-3 ,", 206, "23", "bytes 2-3/20"},
      {"bytes=0-1,4-5", 200, whole, ""},
      {"bytes=5-2", 200, whole, ""},
      {"bytes=x-2", 200, whole, ""},
      {"bytes=-", 200, whole, ""},
      {"items=0-1", 200, whole, ""},
      {"bytes=20-", 416, "", "bytes */20"},
      {"bytes=-0", 416, "", "bytes */20"},
      {"bytes=99999999999999999999999-", 416, "", "bytes */20"},
  };
  for (const Case& k : cases) {
    auto request = NewRequest("GET", "/assets/r.txt");
    request.headers.Add("Range", k.range);
    const Response r = e_.Handle(std::move(request));
    EXPECT_EQ(r.status, k.status) << k.range;
    EXPECT_EQ(r.headers.Get("Content-Range"), k.contentRange) << k.range;
    // Accept-Ranges is sent on every answer, 416 included.
    EXPECT_EQ(r.headers.Get("Accept-Ranges"), "bytes") << k.range;
    // For a 416 the body and type are left unchecked; only the status and Content-Range matter.
    if (k.status != 416) {
      EXPECT_EQ(r.body, k.body) << k.range;
      EXPECT_EQ(r.headers.Get("Content-Type"), "text/plain; charset=utf-8") << k.range;
    }
  }
  // A range of another version of the file is not served.
  const std::string modified = Send(e_, "GET", "/assets/r.txt").headers.Get("Last-Modified");
  // An If-Range equal to the file's Last-Modified keeps the range. Any other date, or an entity
  // tag, gets the whole file with 200.
  for (const auto& [ifRange, status] : std::vector<std::pair<std::string, int>>{
           {modified, 206}, {"Mon, 01 Jan 2001 00:00:00 GMT", 200}, {"\"etag\"", 200}}) {
    auto request = NewRequest("GET", "/assets/r.txt");
    request.headers.Add("Range", "bytes=0-9");
    request.headers.Add("If-Range", ifRange);
    EXPECT_EQ(e_.Handle(std::move(request)).status, status) << ifRange;
  }
}

TEST_F(StaticFilesTest, IfModifiedSinceAnswers304) {
  const Response first = Send(e_, "GET", "/assets/css/ds.css");
  auto again = NewRequest("GET", "/assets/css/ds.css");
  // Sending back the Last-Modified just received means the file is unchanged, so the answer is 304
  // with no body.
  again.headers.Add("If-Modified-Since", first.headers.Get("Last-Modified"));
  const Response second = e_.Handle(std::move(again));
  EXPECT_EQ(second.status, 304);
  EXPECT_TRUE(second.body.empty());
}

}  // namespace
