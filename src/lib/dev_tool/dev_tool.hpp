#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/fault/error_value.hpp"
#include "ornavo/goc_debug/debugging.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/contexter/contexter.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/dev_tool/record.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/reflect/fields.hpp"

namespace dev_tool {

// The development record service: one record per request id, kept for the life of the process,
// and the link to the development tool that receives them in the development environment.
struct DevTool {
  // Shared by the request tasks; every field is guarded by Lock.
  struct Store {
    std::mutex Lock;
    std::vector<RecordPtr> Records;
    std::string ProjectId;
    // The kit debug records of the last page rendered in the development environment.
    std::shared_ptr<const goc_debug::Debugging> GocDebug;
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

  // Starts the debug server on a task of its own in the development environment.
  void RunDebugWsServer(const ctx::Context& c) const;

  // The record of the request's id (the empty id when absent), made on first use; a found
  // record has its log lines refreshed from the logger. Never empty.
  RecordPtr GetCurrentRecord(const ctx::Context& c) const;
  RecordPtr GetRecordByUid(const ctx::Context& c, const std::string& uid) const;
  // In the development environment: stamps the current record and posts it to the tool; the
  // post's failure is returned. Elsewhere nothing happens.
  fault::ErrorPtr SendRecord(const ctx::Context& c) const;
  std::string GetDevToolUrl(const std::string& path) const;

  TAVORO_FIELDS(Config, Logger, Contexter, Data)

 private:
  fault::ErrorPtr sendRecord(const ctx::Context& c, const std::string& endpoint,
                             const std::string& payload) const;
  std::pair<std::string, fault::ErrorPtr> getSyncId(const ctx::Context& c) const;
};

}  // namespace dev_tool
