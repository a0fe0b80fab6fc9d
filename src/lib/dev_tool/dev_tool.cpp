#include "src/lib/dev_tool/dev_tool.hpp"

#include <nlohmann/json.hpp>

#include "base/fault/plain_error.hpp"
#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/dev_tool/json_poster.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/time/time_ipl.hpp"

namespace dev_tool {

namespace {

// The tool runs on this machine: a refused or silent port must not hold a request for long.
constexpr int kConnectSeconds = 1;
constexpr int kReadSeconds = 5;

}  // namespace

void DevTool::RunDebugWsServer(const ctx::Context&) const {}

RecordPtr DevTool::GetCurrentRecord(const ctx::Context& c) const {
  return GetRecordByUid(c, contexter::Contexter::MayGetText(c, ctx::kUidKey));
}

RecordPtr DevTool::GetRecordByUid(const ctx::Context& c, const std::string& uid) const {
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  for (const RecordPtr& record : store.Records) {
    if (record->Uid != uid) continue;
    record->Logs = Logger->LogsOf(Logger->GetProfileByUid(c, uid));
    return record;
  }
  auto record = std::make_shared<Record>();
  record->Uid = uid;
  store.Records.push_back(record);
  return record;
}

fault::ErrorPtr DevTool::SendRecord(const ctx::Context& c) const {
  if (!Config->IsDevEnv()) return nullptr;
  RecordPtr record = GetCurrentRecord(c);
  record->Timestamp = clocks::TimeIpl().Now();
  return sendRecord(c, "new-report", RecordJson(*record));
}

std::string DevTool::GetDevToolUrl(const std::string& path) const {
  std::string base = Config->GetEnvValue(ctx::Background(), kUrlSetting);
  return (base.empty() ? std::string(kDefaultUrl) : base) + path;
}

fault::ErrorPtr DevTool::sendRecord(const ctx::Context& c, const std::string& endpoint,
                                    const std::string& payload) const {
  if (!Config->IsDevOrTestEnv()) return nullptr;
  auto [projectId, err] = getSyncId(c);
  if (err) return erro::W("cannot send the report to " + endpoint, err);
  const PostAnswer answer =
      PostJson(GetDevToolUrl(""), "/exchange/" + endpoint + "?project_id=" + projectId, payload,
               std::chrono::seconds(kConnectSeconds), std::chrono::seconds(kReadSeconds));
  if (answer.Err) return erro::W("cannot send the report to " + endpoint, answer.Err);
  if (answer.Status != 200) {
    return erro::N("received non-200 response: " + std::to_string(answer.Status));
  }
  return nullptr;
}

std::pair<std::string, fault::ErrorPtr> DevTool::getSyncId(const ctx::Context& c) const {
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  if (!store.ProjectId.empty()) return {store.ProjectId, nullptr};
  const std::string path = Config->GetRootDir() + "/dremlo.json";
  auto [content, err] = Config->OperatingSystemInterface->ReadFile(c, path);
  // A missing project file costs the report, never the request that is being recorded.
  if (err) return {"", err};
  try {
    const nlohmann::json doc = jsoner::ParseJson(content);
    const auto found = doc.find("sync_id");
    if (found == doc.end() || !found->is_string()) {
      return {"", erro::N("the project file has no text \"sync_id\"")->KV("path", path)};
    }
    store.ProjectId = found->get<std::string>();
  } catch (const std::exception& e) {
    return {"", erro::W("Cannot unmarshal", fault::NewPlain(e.what()))};
  }
  return {store.ProjectId, nullptr};
}

}  // namespace dev_tool
