/*
 * Exercises a live engine over loopback: SetUp builds a temporary directory of assets, hidden
 * files and symlinks, registers the routes and a static mount, binds port 0 and serves on a thread
 * until TearDown stops it. Each test talks to the engine through Exchange on the bound port and
 * checks status, headers and body. The cases cover a failing second bind, which headers a handler
 * sees, how a throwing handler is answered, urlencoded and multipart forms, and what the static
 * mount serves or refuses. The directory and the outside file carry the process id in their names,
 * so two processes never share them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "src/lib/engine/engine.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"

namespace {

using engine::Context;
using engine::Engine;
using engine::testing::Exchange;

// One engine on a loopback socket, served on a thread for the life of the test.
class EngineServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps this run's directory apart from any other process's.
    dir_ = std::filesystem::temp_directory_path() / ("engine-server-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "a.css") << "body{}";
    std::ofstream(dir_ / ".env") << "SECRET=1";
    std::filesystem::create_directories(dir_ / ".git");
    std::ofstream(dir_ / ".git" / "config") << "secret";
    std::ofstream(outside_) << "secret";
    // out.css points outside the mount and in.css points inside it. The last test expects only the
    // inner link to be served.
    std::filesystem::create_symlink(outside_, dir_ / "out.css");
    std::filesystem::create_symlink(dir_ / "a.css", dir_ / "in.css");
    e_.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
    // Lists the request header names in the order the engine hands them over, then the client
    // address. The transport test expects just Host and Connection.
    e_.GET("/headers", [](Context& c) {
      std::string names;
      for (const auto& [name, value] : c.RequestHeaders().Entries()) names += name + ";";
      c.String(200, names + c.ClientIP());
    });
    // The exception text must not reach the client; the test checks for a 500 whose body lacks it.
    e_.GET("/boom", [](Context&) { throw std::runtime_error("secret detail"); });
    e_.POST("/form", [](Context& c) {
      // FormFile yields a pointer that is null when no such part exists, which the reply shows as
      // "-".
      const engine::FormPart* file = c.FormFile("file[picture]");
      c.String(200, c.PostForm("form[name]") + "|" + c.Query("q") + "|" + c.PostForm("q") + "|" +
                        (file ? file->filename + ":" + file->content : "-"));
    });
    e_.Static("/assets", dir_.string());
    // Port 0 lets the system choose a free port, which BoundPort reads back. ASSERT stops SetUp
    // here, so no serving thread starts after a failed bind.
    ASSERT_EQ(e_.Bind("127.0.0.1", 0), nullptr);
    // ServeBound blocks until Stop, so its result is checked on the serving thread.
    serving_ = std::thread([this] { EXPECT_EQ(e_.ServeBound(), nullptr); });
  }
  void TearDown() override {
    // Stop must come before join, or join would wait on a thread that never returns.
    e_.Stop();
    serving_.join();
    std::filesystem::remove_all(dir_);
    std::filesystem::remove(outside_);
  }
  int Port() const { return e_.BoundPort(); }

  std::filesystem::path dir_;
  // Lives outside dir_, so only the out.css symlink leads to it.
  std::filesystem::path outside_ = std::filesystem::temp_directory_path() /
                                   ("engine-outside-" + std::to_string(::getpid()) + ".css");
  Engine e_;
  std::thread serving_;
};

TEST_F(EngineServer, ASecondBindOfAPortInUseFails) {
  Engine second;
  // The port is already held by the fixture's engine, so this bind must fail and name the address
  // it tried.
  const auto failure = second.Bind("127.0.0.1", Port());
  ASSERT_NE(failure, nullptr);
  EXPECT_NE(failure->Error().find("127.0.0.1:" + std::to_string(Port())), std::string::npos);
  // The failed second bind leaves the first engine answering.
  EXPECT_EQ(Exchange(Port(), "GET", "/ping").body, R"({"message":"pong"})");
}

TEST_F(EngineServer, TransportBookkeepingNeverShowsAsHeadersOrMessages) {
  const auto headers = Exchange(Port(), "GET", "/headers");
  EXPECT_EQ(headers.body, "Host;Connection;127.0.0.1");
  const auto boom = Exchange(Port(), "GET", "/boom");
  EXPECT_EQ(boom.status, 500);
  EXPECT_EQ(boom.body.find("secret"), std::string::npos);
}

TEST_F(EngineServer, BodiesAreReadAsFormsWithoutTheQuery) {
  const auto urlencoded =
      Exchange(Port(), "POST", "/form?q=query",
               "Content-Type: application/x-www-form-urlencoded\r\n", "form%5Bname%5D=Rose+%26+Co&q=body");
  // Worked: form%5Bname%5D decodes to form[name], '+' to a space and %26 to '&', giving "Rose &
  // Co". Query("q") reads "query" from the URL while PostForm("q") reads "body", so the two
  // sources stay apart.
  EXPECT_EQ(urlencoded.body, "Rose & Co|query|body|-");
  const std::string multipart =
      "--xyz\r\nContent-Disposition: form-data; name=\"form[name]\"\r\n\r\nTulip\r\n"
      "--xyz\r\nContent-Disposition: form-data; name=\"file[picture]\"; filename=\"t.png\"\r\n"
      "Content-Type: image/png\r\n\r\nPNG\r\n--xyz--\r\n";
  const auto parts = Exchange(Port(), "POST", "/form?q=query",
                              "Content-Type: multipart/form-data; boundary=xyz\r\n", multipart);
  // The multipart body has no q part, so PostForm("q") is empty even though the URL still carries
  // q=query.
  EXPECT_EQ(parts.body, "Tulip|query||t.png:PNG");
  const auto broken = Exchange(Port(), "POST", "/form",
                               "Content-Type: multipart/form-data; boundary=xyz\r\n", "--xyz\r\n");
  // An opening boundary with no part and no closing boundary is answered with 400.
  EXPECT_EQ(broken.status, 400);
}

// Ranges are ignored: the whole file answers, never a part of it or of a 404 body.
TEST_F(EngineServer, StaticHeadHasNoBodyAndRangesAnswerTheWholeFile) {
  const auto head = Exchange(Port(), "HEAD", "/assets/a.css");
  EXPECT_EQ(head.status, 200);
  // 6 is the length of "body{}". HEAD reports it without sending the bytes.
  EXPECT_EQ(head.headers.Get("Content-Length"), "6");
  EXPECT_TRUE(head.body.empty());
  // The second range is a multi-range of overlapping parts; both ranges must still yield the whole
  // file with 200.
  for (const char* range : {"Range: bytes=0-3\r\n", "Range: bytes=0-,0-,0-\r\n"}) {
    const auto whole = Exchange(Port(), "GET", "/assets/a.css", range);
    EXPECT_EQ(whole.status, 200) << range;
    EXPECT_EQ(whole.body, "body{}") << range;
    EXPECT_EQ(Exchange(Port(), "GET", "/assets/none.css", range).body, "404 page not found");
  }
}

TEST_F(EngineServer, StaticFilesServeNoHiddenFileAndNoLinkLeavingTheMount) {
  // %2eenv decodes to .env, so the escaped form is refused like the plain hidden file. The symlink
  // out of the mount is refused as well.
  for (const char* path : {"/assets/.env", "/assets/.git/config", "/assets/%2eenv", "/assets/out.css"}) {
    const auto hidden = Exchange(Port(), "GET", path);
    EXPECT_EQ(hidden.status, 404) << path;
    EXPECT_EQ(hidden.body, "404 page not found") << path;
  }
  EXPECT_EQ(Exchange(Port(), "GET", "/assets/in.css").body, "body{}");
}

}  // namespace
