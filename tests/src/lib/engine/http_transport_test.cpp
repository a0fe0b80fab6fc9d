// Hostile and unusual clients against a real server on a loopback port. Every attack must end in
// a 4xx and a closed connection, leave the process small, and leave /ping answering.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/static_files.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"

namespace {

using engine::Context;
using engine::Engine;
using engine::testing::Exchange;
using engine::testing::LoopbackSocket;
using engine::testing::ParseReplies;
using std::chrono::milliseconds;

engine::ServerOptions QuickOptions() {
  engine::ServerOptions options;
  options.loops = 2;
  options.headerSeconds = 1;
  options.bodyReadSeconds = 1;
  options.maxConnections = 200;
  return options;
}

class HttpTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
    e_.GET("/agent", [](Context& c) { c.String(200, c.GetHeader("User-Agent")); });
    e_.POST("/echo", [](Context& c) {
      c.String(200, std::to_string(c.Body().size()) + ":" + c.Body().substr(0, 16));
    });
    ASSERT_EQ(e_.Bind("127.0.0.1", 0), nullptr);
    serving_ = std::thread([this] { EXPECT_EQ(e_.ServeBound(), nullptr); });
  }
  void TearDown() override {
    e_.Stop();
    serving_.join();
  }
  int Port() const { return e_.BoundPort(); }

  // The server still answers. Its memory under such clients is held by
  // bench/hostile_clients_bench, in a process of its own.
  void ExpectHealthy() {
    EXPECT_EQ(Exchange(Port(), "GET", "/ping").body, R"({"message":"pong"})");
  }

  // Sends head, then body bytes made by piece until total bytes went out, the server answers or
  // it stops reading; then reads the answer to the close.
  std::string Flood(LoopbackSocket& socket, const std::string& head, const std::string& piece,
                    std::size_t total) {
    if (socket.Send(head)) socket.SendUntilAnswered(piece, total);
    return socket.ReadToClose();
  }

  // The connection got exactly one answer, of status, and was closed after it.
  void ExpectRefused(LoopbackSocket& socket, const std::string& raw, int status) {
    const auto replies = ParseReplies(raw);
    ASSERT_EQ(replies.size(), 1u) << raw.substr(0, 200);
    EXPECT_EQ(replies.front().status, status) << raw.substr(0, 200);
    EXPECT_EQ(replies.front().headers.Get("Connection"), "close");
    EXPECT_TRUE(socket.Closed());
  }

  Engine e_{QuickOptions()};
  std::thread serving_;
};

TEST_F(HttpTransportTest, AFloodOfHeaderLinesIsRefusedOnceTheHeadLimitIsReached) {
  // A million short header lines: refused after 16 KiB, never read in full.
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "X-A: b\r\n";
  LoopbackSocket flood(Port());
  ExpectRefused(flood,
                Flood(flood, "GET /ping HTTP/1.1\r\nHost: a\r\n", lines, 1000 * lines.size()), 431);
  // More than 100 lines, though the head is small.
  std::string many = "GET /ping HTTP/1.1\r\nHost: a\r\n";
  for (int i = 0; i < 100; ++i) many += "X-" + std::to_string(i) + ": b\r\n";
  LoopbackSocket tooMany(Port());
  ASSERT_TRUE(tooMany.Send(many + "\r\n"));
  ExpectRefused(tooMany, tooMany.ReadToClose(), 431);
  ExpectHealthy();
}

TEST_F(HttpTransportTest, BodiesOverTheirLimitAreRefusedChunkedOrNot) {
  const std::string piece(64 << 10, 'x');
  std::string chunk;
  {
    std::ostringstream hex;
    hex << std::hex << piece.size();
    chunk = hex.str() + "\r\n" + piece + "\r\n";
  }
  struct Case {
    std::string head;
    std::string piece;
    std::size_t total;
  };
  const Case cases[] = {
      // A declared length over the limit is refused before any byte of the body is read.
      {"POST /echo HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\nContent-Length: "
       "31457280\r\n\r\n",
       piece, 30u << 20},
      // Above the largest limit of all (that of uploads), too.
      {"POST /echo HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\nContent-Length: "
       "41943040\r\n\r\n",
       piece, 40u << 20},
      {"POST /echo HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
       "Content-Length: 41943040\r\n\r\n",
       piece, 40u << 20},
      {"POST /echo HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", chunk, 3u << 20},
      {"POST /echo HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
       "Transfer-Encoding: chunked\r\n\r\n",
       chunk, 40u << 20},
  };
  for (const Case& c : cases) {
    LoopbackSocket socket(Port());
    ExpectRefused(socket, Flood(socket, c.head, c.piece, c.total), 413);
    ExpectHealthy();
  }
  // Below the limit, a chunked body arrives whole.
  LoopbackSocket small(Port());
  ASSERT_TRUE(
      small.Send("POST /echo HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n"
                 "5\r\nhello\r\n0\r\n\r\n"));
  const auto replies = ParseReplies(small.ReadAnswers(1));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies.front().body, "5:hello");
}

TEST_F(HttpTransportTest, SlowClientsHoldNoThreadAndAreCutOffAtTheDeadline) {
  // Far more slow clients than threads: each has sent part of its head and then waits.
  std::vector<std::unique_ptr<LoopbackSocket>> slow;
  for (int i = 0; i < 40; ++i) {
    slow.push_back(std::make_unique<LoopbackSocket>(Port()));
    ASSERT_TRUE(slow.back()->Send("GET /ping HTTP/1.1\r\nHo"));
  }
  LoopbackSocket body(Port());
  ASSERT_TRUE(body.Send("POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\nabc"));
  EXPECT_EQ(Exchange(Port(), "GET", "/ping").status, 200);
  ExpectRefused(*slow.front(), slow.front()->ReadToClose(), 408);
  ExpectRefused(body, body.ReadToClose(), 408);
  ExpectHealthy();
}

TEST_F(HttpTransportTest, ConnectionsPastTheLimitAreClosedAtOnce) {
  std::vector<std::unique_ptr<LoopbackSocket>> held;
  // Each held connection is answered once, so the server has counted them all before the next
  // one comes.
  for (int i = 0; i < 200; ++i) {
    held.push_back(std::make_unique<LoopbackSocket>(Port()));
    ASSERT_TRUE(held.back()->Send("GET /ping HTTP/1.1\r\nHost: a\r\n\r\n"));
    ASSERT_EQ(ParseReplies(held.back()->ReadAnswers(1)).size(), 1u);
  }
  LoopbackSocket extra(Port());
  EXPECT_EQ(extra.ReadToClose(milliseconds(2000)), "");
  EXPECT_TRUE(extra.Closed());
  held.clear();
  // The server counts the closed connections out as it notices them; until then a new one is
  // closed at once, after that it is served.
  int status = 0;
  for (int attempt = 0; attempt < 500 && status != 200; ++attempt) {
    status = Exchange(Port(), "GET", "/ping").status;
    if (status != 200) std::this_thread::sleep_for(milliseconds(10));
  }
  EXPECT_EQ(status, 200);
  ExpectHealthy();
}

TEST_F(HttpTransportTest, BrokenFramingIsRefusedAndClosed) {
  const char* heads[] = {
      "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd",
      ("POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n"
       "3\r\nabc\r\n0\r\n\r\n"),
      "POST /echo HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: gzip\r\n\r\n",
      "GET /ping HTTP/1.1\r\nHost: a\r\nX-Folded: a\r\n b\r\n\r\n",
      "GET /ping HTTP/1.1\r\nHost: a\r\nNoColonHere\r\n\r\n",
      "GET /ping HTTP/1.1\nHost: a\r\n\r\n",
      "GET /ping HTTP/1.1\r\nHost: a\r\nX-Bad: a\x0b b\r\n\r\n",
  };
  for (const char* head : heads) {
    LoopbackSocket socket(Port());
    ASSERT_TRUE(socket.Send(head));
    const std::string raw = socket.ReadToClose();
    SCOPED_TRACE(head);
    ExpectRefused(socket, raw, 400);
  }
  ExpectHealthy();
}

TEST_F(HttpTransportTest, AnyMethodReachesTheRouterAndBodilessPostsAreAnsweredAtOnce) {
  for (const char* method : {"POST", "TRACE", "FROB", "PUT"}) {
    LoopbackSocket socket(Port());
    ASSERT_TRUE(socket.Send(std::string(method) + " /ping HTTP/1.1\r\nHost: a\r\n\r\n"));
    const auto replies = ParseReplies(socket.ReadAnswers(1));
    ASSERT_EQ(replies.size(), 1u) << method;
    EXPECT_EQ(replies.front().status, 404) << method;
    EXPECT_EQ(replies.front().body, "404 page not found") << method;
  }
}

TEST_F(HttpTransportTest, PipelinedRequestsAreAnsweredInOrder) {
  LoopbackSocket socket(Port());
  ASSERT_TRUE(
      socket.Send("GET /ping HTTP/1.1\r\nHost: a\r\n\r\n"
                  "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nhello"
                  "GET /missing HTTP/1.1\r\nHost: a\r\n\r\n"));
  const auto replies = ParseReplies(socket.ReadAnswers(3));
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].body, R"({"message":"pong"})");
  EXPECT_EQ(replies[1].body, "5:hello");
  EXPECT_EQ(replies[2].status, 404);
}

TEST_F(HttpTransportTest, HeaderValuesReachTheHandlerAsSent) {
  const auto agent = Exchange(Port(), "GET", "/agent", "User-Agent: x%0aFORGED%20y\r\n");
  EXPECT_EQ(agent.body, "x%0aFORGED%20y");
}

// A handler that waits until the test opens the gate, so the test knows what is running.
class Gate {
 public:
  void Pass() {
    std::unique_lock lock(mu_);
    ++entered_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitEntered(int n) {
    std::unique_lock lock(mu_);
    changed_.wait(lock, [&] { return entered_ >= n; });
  }
  void Open() {
    std::lock_guard lock(mu_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable changed_;
  int entered_ = 0;
  bool open_ = false;
};

engine::ServerOptions OneWorkerEach() {
  engine::ServerOptions options = QuickOptions();
  options.readWorkers = 1;
  options.writeWorkers = 1;
  options.queueDepth = 1;
  return options;
}

// Two more requests sent while a pool's one worker is taken: whichever comes second finds the
// queue (of one) full and is refused at once; the other waits for the worker.
struct Overflow {
  std::vector<std::unique_ptr<LoopbackSocket>> sockets;
  LoopbackSocket* refused = nullptr;
  LoopbackSocket* queued = nullptr;
};

Overflow SendTwoMore(int port, const std::string& request) {
  Overflow out;
  for (int i = 0; i < 2; ++i) {
    out.sockets.push_back(std::make_unique<LoopbackSocket>(port));
    EXPECT_TRUE(out.sockets.back()->Send(request));
  }
  for (int i = 0; i < 500 && out.refused == nullptr; ++i) {
    for (auto& socket : out.sockets) {
      if (socket->Readable(milliseconds(10))) out.refused = socket.get();
    }
  }
  if (out.refused != nullptr) {
    out.queued = out.refused == out.sockets[0].get() ? out.sockets[1].get() : out.sockets[0].get();
  }
  return out;
}

TEST(HttpWorkersTest, WaitingWritesHoldUpNoReadAndOverflowIsAnswered503) {
  Gate gate;
  Engine e(OneWorkerEach());
  e.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
  e.POST("/hold", [&](Context& c) {
    gate.Pass();
    c.String(200, "held");
  });
  ASSERT_EQ(e.Bind("127.0.0.1", 0), nullptr);
  std::thread serving([&] { EXPECT_EQ(e.ServeBound(), nullptr); });
  const std::string hold = "POST /hold HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n";

  LoopbackSocket running(e.BoundPort());
  ASSERT_TRUE(running.Send(hold));
  gate.WaitEntered(1);
  // The write worker is taken.
  const Overflow more = SendTwoMore(e.BoundPort(), hold);
  ASSERT_NE(more.refused, nullptr);
  LoopbackSocket* refused = more.refused;
  LoopbackSocket* queued = more.queued;
  // Reads go on meanwhile.
  EXPECT_EQ(Exchange(e.BoundPort(), "GET", "/ping").body, R"({"message":"pong"})");
  EXPECT_FALSE(running.Readable(milliseconds(0)));
  const auto busy = ParseReplies(refused->ReadAnswers(1));
  ASSERT_EQ(busy.size(), 1u);
  EXPECT_EQ(busy.front().status, 503);
  EXPECT_EQ(busy.front().headers.Get("Retry-After"), "1");
  EXPECT_FALSE(queued->Readable(milliseconds(0)));
  gate.Open();
  for (LoopbackSocket* socket : {&running, queued}) {
    const auto replies = ParseReplies(socket->ReadAnswers(1));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().body, "held");
  }
  e.Stop();
  serving.join();
}

// Requests that waited together run as one group; when the group's end says their changes were
// lost, none of those that wrote is answered as done.
TEST(HttpWorkersTest, WritesOfAGroupThatWasNotStoredAreAnswered503) {
  Gate gate;
  std::atomic<bool> wrote{false};
  std::atomic<int> groups{0};
  engine::ServerOptions options = OneWorkerEach();
  options.queueDepth = 2;
  options.writeGroups.open = [&] { return ++groups > 0; };
  options.writeGroups.jobChanged = [&] { return wrote.exchange(false); };
  options.writeGroups.close = [] { return false; };
  options.writeGroups.window = std::chrono::hours(1);
  Engine e(options);
  e.POST("/hold", [&](Context& c) {
    gate.Pass();
    c.String(200, "held");
  });
  e.POST("/write", [&](Context& c) {
    wrote = true;
    c.String(201, "written");
  });
  ASSERT_EQ(e.Bind("127.0.0.1", 0), nullptr);
  std::thread serving([&] { EXPECT_EQ(e.ServeBound(), nullptr); });

  LoopbackSocket running(e.BoundPort());
  ASSERT_TRUE(running.Send("POST /hold HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n"));
  gate.WaitEntered(1);
  // Once a third write is refused, the queue of two holds the other two.
  std::vector<std::unique_ptr<LoopbackSocket>> writes;
  for (int i = 0; i < 3; ++i) {
    writes.push_back(std::make_unique<LoopbackSocket>(e.BoundPort()));
    ASSERT_TRUE(
        writes.back()->Send("POST /write HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n"));
  }
  LoopbackSocket* refused = nullptr;
  for (int i = 0; i < 500 && refused == nullptr; ++i) {
    for (auto& socket : writes) {
      if (socket->Readable(milliseconds(10))) refused = socket.get();
    }
  }
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(ParseReplies(refused->ReadAnswers(1)).front().status, 503);
  gate.Open();
  // The first request ran alone, before anything waited behind it.
  EXPECT_EQ(ParseReplies(running.ReadAnswers(1)).front().body, "held");
  for (auto& socket : writes) {
    if (socket.get() == refused) continue;
    const auto replies = ParseReplies(socket->ReadAnswers(1));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().status, 503);
    EXPECT_NE(replies.front().body.find("not stored"), std::string::npos) << replies.front().body;
  }
  EXPECT_EQ(groups, 1);
  e.Stop();
  serving.join();
}

// A small file a static mount keeps is answered by the loop itself, so it still answers while
// the one read worker is taken and its queue is full.
TEST(HttpWorkersTest, KeptStaticFilesAreAnsweredWhileEveryWorkerIsBusy) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("kept-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "a.css") << "body{}";
  Gate gate;
  engine::ServerOptions options = OneWorkerEach();
  // Trusted for the whole test: no answer here may depend on how long it took.
  options.staticCacheTrustMs = 3'600'000;
  Engine e(options);
  e.GET("/hold", [&](Context& c) {
    gate.Pass();
    c.String(200, "held");
  });
  e.Static("/assets", dir.string());
  ASSERT_EQ(e.Bind("127.0.0.1", 0), nullptr);
  std::thread serving([&] { EXPECT_EQ(e.ServeBound(), nullptr); });
  const auto first = Exchange(e.BoundPort(), "GET", "/assets/a.css");
  ASSERT_EQ(first.body, "body{}");

  const std::string hold = "GET /hold HTTP/1.1\r\nHost: a\r\n\r\n";
  LoopbackSocket running(e.BoundPort());
  ASSERT_TRUE(running.Send(hold));
  gate.WaitEntered(1);
  // The one read worker is taken.
  const Overflow more = SendTwoMore(e.BoundPort(), hold);
  ASSERT_NE(more.refused, nullptr);
  LoopbackSocket& queued = *more.queued;
  EXPECT_EQ(ParseReplies(more.refused->ReadAnswers(1)).front().status, 503);

  EXPECT_EQ(Exchange(e.BoundPort(), "GET", "/assets/a.css").body, "body{}");
  const auto part = Exchange(e.BoundPort(), "GET", "/assets/a.css", "Range: bytes=0-3\r\n");
  EXPECT_EQ(part.status, 206);
  EXPECT_EQ(part.body, "body");
  const auto unchanged =
      Exchange(e.BoundPort(), "GET", "/assets/a.css",
               "If-Modified-Since: " + first.headers.Get("Last-Modified") + "\r\n");
  EXPECT_EQ(unchanged.status, 304);
  EXPECT_FALSE(running.Readable(milliseconds(0)));

  gate.Open();
  for (LoopbackSocket* socket : {&running, &queued}) {
    const auto replies = ParseReplies(socket->ReadAnswers(1));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().body, "held");
  }
  e.Stop();
  serving.join();
  std::filesystem::remove_all(dir);
}

// One engine on a loopback socket, served on a thread for the life of the test.
class EngineServer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("engine-server-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "a.css") << "body{}";
    std::ofstream(dir_ / ".env") << "SECRET=1";
    std::filesystem::create_directories(dir_ / ".git");
    std::ofstream(dir_ / ".git" / "config") << "secret";
    std::ofstream(outside_) << "secret";
    std::filesystem::create_symlink(outside_, dir_ / "out.css");
    std::filesystem::create_symlink(dir_ / "a.css", dir_ / "in.css");
    e_.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
    e_.GET("/headers", [](Context& c) {
      std::string names;
      for (const auto& [name, value] : c.RequestHeaders().Entries()) names += name + ";";
      c.String(200, names + c.ClientIP());
    });
    e_.GET("/boom", [](Context&) { throw std::runtime_error("secret detail"); });
    // n bytes of 'p', then the size and first byte of the kept buffer the page was written over.
    e_.GET("/spare", [](Context& c) {
      std::string body = c.SpareBody();
      const std::string kept = std::to_string(body.size()) + body.substr(0, 1);
      body.assign(std::stoul(c.Query("n")), 'p');
      c.Data(200, "text/plain", std::move(body += "|" + kept));
    });
    e_.POST("/form", [](Context& c) {
      const engine::FormPart* file = c.FormFile("file[picture]");
      c.String(200, c.PostForm("form[name]") + "|" + c.Query("q") + "|" + c.PostForm("q") + "|" +
                        (file ? file->filename + ":" + file->content : "-"));
    });
    e_.Static("/assets", dir_.string());
    e_.GET("/disk", [this](Context& c) { engine::ServeFile(c, (dir_ / "a.css").string()); });
    ASSERT_EQ(e_.Bind("127.0.0.1", 0), nullptr);
    serving_ = std::thread([this] { EXPECT_EQ(e_.ServeBound(), nullptr); });
  }
  void TearDown() override {
    e_.Stop();
    serving_.join();
    std::filesystem::remove_all(dir_);
    std::filesystem::remove(outside_);
  }
  int Port() const { return e_.BoundPort(); }

  std::filesystem::path dir_;
  std::filesystem::path outside_ = std::filesystem::temp_directory_path() /
                                   ("engine-outside-" + std::to_string(::getpid()) + ".css");
  Engine e_;
  std::thread serving_;
};

TEST_F(EngineServer, ASecondBindOfAPortInUseFails) {
  Engine second;
  const auto failure = second.Bind("127.0.0.1", Port());
  ASSERT_NE(failure, nullptr);
  EXPECT_NE(failure->Error().find("127.0.0.1:" + std::to_string(Port())), std::string::npos);
  EXPECT_EQ(Exchange(Port(), "GET", "/ping").body, R"({"message":"pong"})");
}

// A page's buffer goes back to the server once its answer is sent, and the next page on that
// connection is written over it, whatever its length.
TEST_F(EngineServer, SentPagesLendTheirBuffersToTheNextPages) {
  LoopbackSocket socket(Port());
  const auto ask = [&](const std::string& n) {
    EXPECT_TRUE(socket.Send("GET /spare?n=" + n + " HTTP/1.1\r\nHost: a\r\n\r\n"));
    const auto replies = ParseReplies(socket.ReadAnswers(1));
    return replies.size() == 1 ? replies.front().body : std::string("no answer");
  };
  EXPECT_EQ(ask("20000"), std::string(20000, 'p') + "|0");
  EXPECT_EQ(ask("10"), std::string(10, 'p') + "|20002p");
  EXPECT_EQ(ask("3"), "ppp|17p");
}

TEST_F(EngineServer, TransportBookkeepingNeverShowsAsHeadersOrMessages) {
  const auto headers = Exchange(Port(), "GET", "/headers");
  EXPECT_EQ(headers.body, "Host;Connection;127.0.0.1");
  const auto boom = Exchange(Port(), "GET", "/boom");
  EXPECT_EQ(boom.status, 500);
  EXPECT_EQ(boom.body.find("secret"), std::string::npos);
}

TEST_F(EngineServer, BodiesAreReadAsFormsWithoutTheQuery) {
  const auto urlencoded = Exchange(Port(), "POST", "/form?q=query",
                                   "Content-Type: application/x-www-form-urlencoded\r\n",
                                   "form%5Bname%5D=Rose+%26+Co&q=body");
  EXPECT_EQ(urlencoded.body, "Rose & Co|query|body|-");
  const std::string multipart =
      "--xyz\r\nContent-Disposition: form-data; name=\"form[name]\"\r\n\r\nTulip\r\n"
      "--xyz\r\nContent-Disposition: form-data; name=\"file[picture]\"; filename=\"t.png\"\r\n"
      "Content-Type: image/png\r\n\r\nPNG\r\n--xyz--\r\n";
  const auto parts = Exchange(Port(), "POST", "/form?q=query",
                              "Content-Type: multipart/form-data; boundary=xyz\r\n", multipart);
  EXPECT_EQ(parts.body, "Tulip|query||t.png:PNG");
  const auto broken = Exchange(Port(), "POST", "/form",
                               "Content-Type: multipart/form-data; boundary=xyz\r\n", "--xyz\r\n");
  EXPECT_EQ(broken.status, 400);
}

// Ranges are ignored: the whole file answers, never a part of it or of a 404 body.
// One range is answered as a part; several get the whole file.
TEST_F(EngineServer, StaticHeadHasNoBodyAndOnlyASingleRangeIsAPart) {
  const auto head = Exchange(Port(), "HEAD", "/assets/a.css");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.headers.Get("Content-Length"), "6");
  EXPECT_TRUE(head.body.empty());
  const auto part = Exchange(Port(), "GET", "/assets/a.css", "Range: bytes=0-3\r\n");
  EXPECT_EQ(part.status, 206);
  EXPECT_EQ(part.body, "body");
  EXPECT_EQ(part.headers.Get("Content-Length"), "4");
  EXPECT_EQ(part.headers.Get("Content-Range"), "bytes 0-3/6");
  const auto several = Exchange(Port(), "GET", "/assets/a.css", "Range: bytes=0-,0-,0-\r\n");
  EXPECT_EQ(several.status, 200);
  EXPECT_EQ(several.body, "body{}");
  const auto past = Exchange(Port(), "GET", "/assets/a.css", "Range: bytes=6-\r\n");
  EXPECT_EQ(past.status, 416);
  EXPECT_EQ(past.headers.Get("Content-Range"), "bytes */6");
  for (const char* range : {"Range: bytes=0-3\r\n", "Range: bytes=0-,0-,0-\r\n"}) {
    EXPECT_EQ(Exchange(Port(), "GET", "/assets/none.css", range).body, "404 page not found");
  }
}

// The copy a mount keeps in memory answers exactly as the file on the disk does, for every kind
// of conditional and range request; each is asked twice, so that the kept copy answers too.
TEST_F(EngineServer, KeptFilesAnswerAsTheDiskDoes) {
  const std::string lastModified = Exchange(Port(), "GET", "/disk").headers.Get("Last-Modified");
  ASSERT_FALSE(lastModified.empty());
  const std::string requests[] = {
      "",
      "Range: bytes=0-3\r\n",
      "Range: bytes=-2\r\n",
      "Range: bytes=2-100\r\n",
      "Range: bytes=6-\r\n",
      "Range: bytes=0-1,3-4\r\n",
      "Range: pages=1\r\n",
      "If-Modified-Since: " + lastModified + "\r\n",
      "If-Modified-Since: Sat, 01 Jan 2000 00:00:00 GMT\r\n",
      "If-Range: " + lastModified + "\r\nRange: bytes=1-2\r\n",
      "If-Range: Sat, 01 Jan 2000 00:00:00 GMT\r\nRange: bytes=1-2\r\n",
  };
  for (const std::string& headers : requests) {
    const auto disk = Exchange(Port(), "GET", "/disk", headers);
    for (int round = 0; round < 2; ++round) {
      const auto kept = Exchange(Port(), "GET", "/assets/a.css", headers);
      EXPECT_EQ(kept.status, disk.status) << headers;
      EXPECT_EQ(kept.body, disk.body) << headers;
      for (const char* name : {"Content-Type", "Content-Range", "Last-Modified", "Accept-Ranges"}) {
        EXPECT_EQ(kept.headers.Get(name), disk.headers.Get(name)) << headers << name;
      }
    }
  }
}

TEST_F(EngineServer, StaticFilesServeNoHiddenFileAndNoLinkLeavingTheMount) {
  for (const char* path :
       {"/assets/.env", "/assets/.git/config", "/assets/%2eenv", "/assets/out.css"}) {
    const auto hidden = Exchange(Port(), "GET", path);
    EXPECT_EQ(hidden.status, 404) << path;
    EXPECT_EQ(hidden.body, "404 page not found") << path;
  }
  EXPECT_EQ(Exchange(Port(), "GET", "/assets/in.css").body, "body{}");
}

}  // namespace
