#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "base/fault/error_value.hpp"
#include "ornavo/goc_debug/debugging.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/contexter/contexter.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/dev_tool/debug_server.hpp"
#include "src/lib/dev_tool/record.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/reflect/fields.hpp"

namespace dev_tool {

// The development record service: one record per request id, and the link to the development
// tool that receives them in the development environment; it also runs the debug server there.
struct DevTool {
  // Only the records of this many latest requests are kept: a long development session must
  // not grow the process without bound.
  static constexpr std::size_t kMaxRecords = 1000;
  // The ports the debug server tries, in order, when DEBUG_PORT is unset.
  static constexpr int kFirstDebugPort = 9620;
  static constexpr int kLastDebugPort = 9650;
  // The debug server serves this machine only: it has no login.
  static constexpr const char* kDebugHost = "127.0.0.1";

  // Shared by the request tasks and the debug server's; every field is guarded by Lock, which is
  // taken before the logger's and never held while posting or serving.
  struct Store {
    std::mutex Lock;
    std::deque<RecordPtr> Records;
    std::string ProjectId;
    // The debug server's port in decimal, empty until chosen.
    std::string Port;
    std::shared_ptr<DebugServer> Server;
    // Set by StopDebugServer, so a server still choosing its port never starts serving.
    bool Stopped = false;
    // The kit debug records of the last page rendered in the development environment.
    std::shared_ptr<const goc_debug::Debugging> GocDebug;
    // The period of the event stream's heartbeat.
    std::chrono::milliseconds Heartbeat{std::chrono::seconds(30)};
    // The task of RunDebugWsServer, kept so StopDebugServer can wait for it.
    std::thread Task;

    ~Store() {
      if (Server) Server->Stop();
      if (!Task.joinable()) return;
      // The task's own copy of the service may hold the last reference.
      if (Task.get_id() == std::this_thread::get_id()) {
        Task.detach();
      } else {
        Task.join();
      }
    }
  };
  struct DataT {
    std::shared_ptr<Store> State = std::make_shared<Store>();
  };

  // The setting that names the development tool's base address, and its default.
  static constexpr const char* kUrlSetting = "DEVT_URL";
  static constexpr const char* kDefaultUrl = "http://127.0.0.1:9610";

  std::shared_ptr<config::Config> Config;
  std::shared_ptr<logger::Logger> Logger;
  std::shared_ptr<contexter::Contexter> Contexter;
  DataT Data;

  // The request's record, with found = true; none and false when the request has no id (and
  // then nothing is made).
  std::pair<RecordPtr, bool> FindCurrentRecord(const ctx::Context& c) const;
  // The record of the request's id (the empty id when absent), made on first use; a found
  // record has its log lines refreshed from the logger. Never empty.
  RecordPtr GetCurrentRecord(const ctx::Context& c) const;
  RecordPtr GetRecordByUid(const ctx::Context& c, const std::string& uid) const;
  // In the development environment: stamps the current record and posts it to the tool; the
  // post's failure is returned. Elsewhere nothing happens.
  fault::ErrorPtr SendRecord(const ctx::Context& c) const;
  bool IsAvailable(const ctx::Context& c) const;
  std::string GetDevToolUrl(const std::string& path) const;
  std::string GetUrlForLogReport(const ctx::Context& c) const;
  // Needs the project id: a missing project file is raised.
  std::string GetUrlForTaskCreator(const ctx::Context& c) const;

  // Debug server. In the development environment starts it on a task of its own and returns;
  // a failure there (a bad DEBUG_PORT, no free port, a serving failure) prints its text and
  // ends the process with status 1. Elsewhere nothing happens.
  void RunDebugWsServer(const ctx::Context& c) const;
  // Chooses the port and serves on the calling task until StopDebugServer; raises the failures.
  void startWsServer(const ctx::Context& c) const;
  void setBindingPortFromEnvValue(const ctx::Context& c) const;
  fault::ErrorPtr SetBindingPortFromRange(int startPort, int endPort) const;
  bool setPortFromNumber(int port) const;
  std::string GetBindingPort() const;
  void ListenAndServe(const ctx::Context& c) const;
  // Asks the development tool to open the source position of a node of the last rendered page.
  DebugAnswer OpenGix(const DebugExchange& exchange) const;
  std::string GetOpenGocXIdUrl() const;
  // Stops a running debug server and waits for the task of RunDebugWsServer.
  void StopDebugServer() const;

  TAVORO_FIELDS(Config, Logger, Contexter, Data)

 private:
  // The id the tool answers, or the failure of the post.
  std::pair<std::string, fault::ErrorPtr> sendRecord(const ctx::Context& c,
                                                     const std::string& endpoint,
                                                     const std::string& payload) const;
  std::pair<std::string, fault::ErrorPtr> getSyncId(const ctx::Context& c) const;
};

}  // namespace dev_tool
