#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "src/lib/engine/engine.hpp"

namespace {

using engine::Context;
using engine::Engine;

// One engine on a loopback socket, served on a thread for the life of the test.
class EngineServer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("engine-server-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "a.css") << "body{}";
    e_.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
    e_.GET("/headers", [](Context& c) {
      std::string names;
      for (const auto& [name, value] : c.RequestHeaders().Entries()) names += name + ";";
      c.String(200, names + c.ClientIP());
    });
    e_.GET("/boom", [](Context&) { throw std::runtime_error("secret detail"); });
    e_.POST("/form", [](Context& c) {
      const engine::FormPart* file = c.FormFile("file[picture]");
      c.String(200, c.PostForm("form[name]") + "|" + c.Query("q") + "|" + c.PostForm("q") + "|" +
                        (file ? file->filename + ":" + file->content : "-"));
    });
    e_.Static("/assets", dir_.string());
    ASSERT_EQ(e_.Bind("127.0.0.1", 0), nullptr);
    serving_ = std::thread([this] { EXPECT_EQ(e_.ServeBound(), nullptr); });
  }
  void TearDown() override {
    e_.Stop();
    serving_.join();
    std::filesystem::remove_all(dir_);
  }
  httplib::Client Client() { return httplib::Client("127.0.0.1", e_.BoundPort()); }

  std::filesystem::path dir_;
  Engine e_;
  std::thread serving_;
};

TEST_F(EngineServer, ASecondBindOfAPortInUseFails) {
  Engine second;
  const auto failure = second.Bind("127.0.0.1", e_.BoundPort());
  ASSERT_NE(failure, nullptr);
  EXPECT_NE(failure->Error().find("127.0.0.1:" + std::to_string(e_.BoundPort())),
            std::string::npos);
  auto pong = Client().Get("/ping");
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->body, R"({"message":"pong"})");
}

TEST_F(EngineServer, TransportBookkeepingNeverShowsAsHeadersOrMessages) {
  auto client = Client();
  auto headers = client.Get("/headers");
  ASSERT_TRUE(headers);
  for (const char* pseudo : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
    EXPECT_EQ(headers->body.find(pseudo), std::string::npos) << pseudo;
  }
  EXPECT_NE(headers->body.find("127.0.0.1"), std::string::npos);
  auto boom = client.Get("/boom");
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->status, 500);
  EXPECT_FALSE(boom->has_header("EXCEPTION_WHAT"));
  EXPECT_EQ(boom->body.find("secret"), std::string::npos);
}

TEST_F(EngineServer, BodiesAreReadAsFormsWithoutTheQuery) {
  auto client = Client();
  auto urlencoded = client.Post("/form?q=query", "form%5Bname%5D=Rose+%26+Co&q=body",
                                "application/x-www-form-urlencoded");
  ASSERT_TRUE(urlencoded);
  EXPECT_EQ(urlencoded->body, "Rose & Co|query|body|-");
  const httplib::MultipartFormDataItems items{{"form[name]", "Tulip", "", ""},
                                              {"file[picture]", "PNG", "t.png", "image/png"}};
  auto multipart = client.Post("/form?q=query", items);
  ASSERT_TRUE(multipart);
  EXPECT_EQ(multipart->body, "Tulip|query||t.png:PNG");
}

TEST_F(EngineServer, StaticHeadHasNoBodyAndRangesAnswer206) {
  auto client = Client();
  auto head = client.Head("/assets/a.css");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_TRUE(head->body.empty());
  auto range = client.Get("/assets/a.css", httplib::Headers{{"Range", "bytes=0-3"}});
  ASSERT_TRUE(range);
  EXPECT_EQ(range->status, 206);
  EXPECT_EQ(range->body, "body");
}

}  // namespace
