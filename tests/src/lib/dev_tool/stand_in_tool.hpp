#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "src/lib/engine/engine.hpp"

namespace dev_tool::testing {

// A stand-in for the development tool on a local port: it keeps every post it receives and
// answers them with the status and body the test chooses; GoDown closes its port, so posts are refused.
class StandInTool {
 public:
  struct Post {
    std::string Path;
    std::string ProjectId;
    std::string Body;
  };

  StandInTool() {
    for (const char* path : {"/exchange/new-report", "/exchange/open-goc-x-id"}) {
      server_->POST(path, [this](engine::Context& c) {
        std::lock_guard lock(mu_);
        posts_.push_back(Post{c.Path(), c.Query("project_id"), c.Body()});
        c.Data(status_, "application/json", answer_);
      });
    }
    EXPECT_EQ(server_->Bind("127.0.0.1", 0), nullptr);
    port_ = server_->BoundPort();
    // The socket listens from the bind on, so posts queue until the loop runs.
    thread_ = std::thread([this] { server_->ServeBound(); });
  }
  ~StandInTool() { GoDown(); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void AnswerWith(int status, std::string answer = R"({"id":"r1"})") {
    std::lock_guard lock(mu_);
    status_ = status;
    answer_ = std::move(answer);
  }
  void GoDown() {
    if (!thread_.joinable()) return;
    server_->Stop();
    thread_.join();
    // The listening socket closes with the server: posts are refused from now on.
    server_.reset();
  }
  std::vector<Post> Posts() const {
    std::lock_guard lock(mu_);
    return posts_;
  }

 private:
  std::unique_ptr<engine::Engine> server_ =
      std::make_unique<engine::Engine>(engine::ServerOptions{.loops = 1});
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mu_;
  int status_ = 200;
  std::string answer_ = R"({"id":"r1"})";
  std::vector<Post> posts_;
};

}  // namespace dev_tool::testing
